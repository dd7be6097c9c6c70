"""Model assets: the local-state root, the resolution order and the verified
download, against a real HTTP server on 127.0.0.1 started by the fixture."""

import hashlib
import http.server
import os
import threading
import time
from pathlib import Path

import pytest

from quelora_tavrin_selfhost.sdk import bundle_fetch as bf

ENV_VARS = (
    "QUELORA_SELFHOST_HOME",
    "QUELORA_SELFHOST_ASSET_BASE_URL",
    "QUELORA_SELFHOST_EMBEDDER_DIR",
    "QUELORA_SELFHOST_MULTILINGUAL_DIR",
)


# --- the loopback server ---------------------------------------------------------------
class Route:
    """One answer of the server: a body, a status, and how it is framed."""

    def __init__(self, body=b"", status=200, length=None, location=None, delay=0.0):
        self.body, self.status, self.location, self.delay = body, status, location, delay
        # length: None = the true Content-Length, False = none (close-delimited), int = announced
        self.length = length


class Server:
    def __init__(self):
        self.routes = {}
        self.requests = []
        self.lock = threading.Lock()
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                with outer.lock:
                    outer.requests.append(self.path)
                route = outer.routes.get(self.path.lstrip("/"))
                if route is None:
                    self.send_error(404, "Not Found")
                    return
                self.send_response(route.status)
                if route.location:
                    self.send_header("Location", route.location)
                if route.length is None:
                    self.send_header("Content-Length", str(len(route.body)))
                elif route.length is not False:
                    self.send_header("Content-Length", str(route.length))
                self.end_headers()
                half = len(route.body) // 2
                self.wfile.write(route.body[:half])
                self.wfile.flush()
                time.sleep(route.delay)
                self.wfile.write(route.body[half:])

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/assets"
        self.thread = threading.Thread(target=self.httpd.serve_forever, args=(0.02,), daemon=True)
        self.thread.start()

    def serve(self, name, body, **kw):
        self.routes[f"assets/{name}"] = Route(body, **kw)

    def fetched(self):
        return sorted(p.rsplit("/", 1)[1] for p in self.requests)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


@pytest.fixture
def server():
    s = Server()
    yield s
    s.close()


@pytest.fixture
def env(tmp_path, monkeypatch, server):
    """A private state root, no bundle, and the base address on the loopback server."""
    for name in ENV_VARS:
        monkeypatch.delenv(name, raising=False)
    monkeypatch.setenv("QUELORA_SELFHOST_HOME", str(tmp_path / "home"))
    monkeypatch.setenv("QUELORA_SELFHOST_ASSET_BASE_URL", server.url + "/")
    monkeypatch.setattr(bf, "_BUNDLED_DIR", tmp_path / "no-bundle")
    return tmp_path


# --- test assets ---------------------------------------------------------------------
FILES = {
    "model.onnx": os.urandom(3000),
    "special_tokens.json": b'{"cls": "[CLS]"}',
    "multilingual-tokenizer/tokenizer.json": b'{"vocab": ["a", "b"]}' * 50,
}
REMOTE = {"multilingual-tokenizer/tokenizer.json": "multilingual-tokenizer.tokenizer.json"}


def manifest_of(files=FILES, remote=REMOTE):
    m = {}
    for rel, data in files.items():
        m[rel] = {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data)}
        if rel in remote:
            m[rel]["remote"] = remote[rel]
    return m


def remote_name(rel):
    return REMOTE.get(rel, rel.rsplit("/", 1)[-1])


def serve_all(server, files=FILES):
    for rel, data in files.items():
        server.serve(remote_name(rel), data)


def place(d, files=FILES):
    for rel, data in files.items():
        p = Path(d) / rel
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_bytes(data)


def leftovers(d):
    return [p for p in Path(d).rglob("*") if p.name.endswith(".part")]


def cache_dir(env, sub="test-model"):
    return env / "home" / "models" / sub


# --- local-state root and base address ------------------------------------------------
@pytest.mark.parametrize(
    "value, expected",
    [
        (None, lambda: Path.home() / ".quelora" / "selfhost"),
        ("", lambda: Path.home() / ".quelora" / "selfhost"),
        ("~/state", lambda: Path("~/state")),  # taken as given: no tilde expansion
        ("/srv/q/", lambda: Path("/srv/q/")),
    ],
)
def test_home_root(monkeypatch, value, expected):
    monkeypatch.setenv("HOME", "/home/someone")
    if value is None:
        monkeypatch.delenv("QUELORA_SELFHOST_HOME", raising=False)
    else:
        monkeypatch.setenv("QUELORA_SELFHOST_HOME", value)
    assert bf._home_root() == expected()


@pytest.mark.parametrize(
    "value, expected",
    [
        (None, bf._DEFAULT_BASE_URL),
        ("http://h/a", "http://h/a"),
        ("http://h/a//", "http://h/a"),
        ("http://h/a///", "http://h/a"),
        ("", ""),
        ("///", ""),
    ],
)
def test_base_url(monkeypatch, value, expected):
    if value is None:
        monkeypatch.delenv("QUELORA_SELFHOST_ASSET_BASE_URL", raising=False)
    else:
        monkeypatch.setenv("QUELORA_SELFHOST_ASSET_BASE_URL", value)
    assert bf._base_url() == expected


def test_default_base_url_cannot_reach_a_guessed_host():
    assert not bf._DEFAULT_BASE_URL.endswith("/")
    assert bf._DEFAULT_BASE_URL.split("/")[2].endswith(".invalid")


def test_manifests_keep_the_published_names_sizes_and_order():
    assert list(bf._MANIFEST) == ["minilm-l6-v2.onnx", "minilm-l6-v2.onnx.data", "vocab.json"]
    assert [e["size"] for e in bf._L12_MANIFEST.values()] == [470268510, 197, 17082987, 1522, 1015]
    tok = bf._L12_MANIFEST["multilingual-tokenizer/tokenizer.json"]
    assert list(tok) == ["sha256", "size", "remote"]
    assert tok["remote"] == "multilingual-tokenizer.tokenizer.json"
    assert "remote" not in bf._L12_MANIFEST["special_tokens.json"]
    assert bf._CHUNK == 1048576
    assert bf._BUNDLED_DIR.name == "embedder_assets"
    assert bf._BUNDLED_DIR.parent == Path(bf.__file__).resolve().parent


# --- resolution order (no network) ---------------------------------------------------
def test_size_check_reads_sizes_only(tmp_path):
    m = manifest_of()
    assert not bf._sizes_ok(tmp_path, m)
    place(tmp_path, {rel: b"x" * len(data) for rel, data in FILES.items()})
    assert bf._sizes_ok(tmp_path, m)  # same sizes, other bytes: still complete
    (tmp_path / "model.onnx").write_bytes(b"x" * (len(FILES["model.onnx"]) - 1))
    assert not bf._sizes_ok(str(tmp_path), m)


def test_resolution_order_without_network(env, server, monkeypatch):
    m = manifest_of()
    over, bundle, cache = env / "over", env / "bundle", cache_dir(env)
    monkeypatch.setattr(bf, "_BUNDLED_DIR", bundle)
    assert bf._local_dir(m, "test-model", "TEST_OVERRIDE") is None

    place(cache)
    assert bf._resolve(m, "test-model", "TEST_OVERRIDE") == cache
    place(bundle)
    assert bf._resolve(m, "test-model", "TEST_OVERRIDE") == bundle

    # An override is taken as given when its sizes match, even with other bytes.
    place(over, {rel: b"z" * len(d) for rel, d in FILES.items()})
    monkeypatch.setenv("TEST_OVERRIDE", str(over))
    assert bf._resolve(m, "test-model", "TEST_OVERRIDE") == over
    # An empty override counts as unset; a short file passes it over silently.
    monkeypatch.setenv("TEST_OVERRIDE", "")
    assert bf._resolve(m, "test-model", "TEST_OVERRIDE") == bundle
    monkeypatch.setenv("TEST_OVERRIDE", str(over))
    (over / "special_tokens.json").write_bytes(b"short")
    assert bf._resolve(m, "test-model", "TEST_OVERRIDE") == bundle
    assert server.requests == []


def test_public_resolvers_use_their_own_variable_and_cache(env, monkeypatch):
    monkeypatch.setenv("HOME", str(env / "user"))
    monkeypatch.delenv("QUELORA_SELFHOST_HOME")
    emb, l12 = manifest_of({"a.bin": b"a"}, {}), manifest_of({"tok/b.json": b"bb"}, {})
    monkeypatch.setattr(bf, "_MANIFEST", emb)
    monkeypatch.setattr(bf, "_L12_MANIFEST", l12)
    root = env / "user" / ".quelora" / "selfhost" / "models"
    place(root / "minilm-l6-v2", {"a.bin": b"a"})
    place(root / "multilingual-l12", {"tok/b.json": b"bb"})
    assert bf.local_embedder_dir() == bf.resolve_embedder_dir() == root / "minilm-l6-v2"
    assert bf.local_multilingual_dir() == bf.resolve_multilingual_dir() == root / "multilingual-l12"

    over = env / "over"
    place(over, {"a.bin": b"a"})
    monkeypatch.setenv("QUELORA_SELFHOST_EMBEDDER_DIR", str(over))
    assert bf.resolve_embedder_dir() == over
    assert bf.resolve_multilingual_dir() == root / "multilingual-l12"


def test_local_dir_never_downloads(env, server, monkeypatch):
    monkeypatch.setattr(bf, "_MANIFEST", manifest_of())
    serve_all(server)
    assert bf.local_embedder_dir() is None
    assert server.requests == []
    assert not cache_dir(env, "minilm-l6-v2").exists()


# --- downloads ---------------------------------------------------------------------------
def test_download_fills_the_cache_with_verified_files(env, server):
    serve_all(server)
    m = manifest_of()
    got = bf._resolve(m, "test-model", "TEST_OVERRIDE")
    assert got == cache_dir(env)
    for rel, data in FILES.items():
        assert (got / rel).read_bytes() == data
    # The tokenizer is fetched under its flat remote name, stored in its sub-directory.
    assert server.fetched() == sorted(["model.onnx", "special_tokens.json", "multilingual-tokenizer.tokenizer.json"])
    assert leftovers(got) == []
    # A second resolution finds the cache complete.
    server.requests.clear()
    assert bf._resolve(m, "test-model", "TEST_OVERRIDE") == got
    assert server.requests == []


def test_only_missing_files_are_downloaded_and_present_ones_are_checked(env, server):
    serve_all(server)
    dest = cache_dir(env)
    place(dest, {k: v for k, v in FILES.items() if k != "special_tokens.json"})
    # One file one byte too long: fetched again and replaced.
    (dest / "model.onnx").write_bytes(FILES["model.onnx"] + b"!")
    bf._download_assets(dest, manifest_of())
    assert server.fetched() == ["model.onnx", "special_tokens.json"]
    assert (dest / "model.onnx").read_bytes() == FILES["model.onnx"]


def test_right_size_wrong_bytes_is_reported_and_kept(env, server):
    serve_all(server)
    dest = cache_dir(env)
    place(dest, {k: v for k, v in FILES.items() if "tokenizer" not in k})
    bad = bytearray(FILES["special_tokens.json"])
    bad[0] ^= 1
    (dest / "special_tokens.json").write_bytes(bytes(bad))
    m = manifest_of()
    (dest / "model.onnx").unlink()
    with pytest.raises(RuntimeError) as e:
        bf._download_assets(dest, m)
    assert str(e.value) == (
        "Public model asset integrity check FAILED for special_tokens.json: expected "
        f"{m['special_tokens.json']['sha256']}, got {hashlib.sha256(bytes(bad)).hexdigest()}. Refusing to load."
    )
    assert (dest / "special_tokens.json").read_bytes() == bytes(bad)
    # Entries before the failing one are done, entries after it untouched.
    assert server.fetched() == ["model.onnx"]
    assert not (dest / "multilingual-tokenizer" / "tokenizer.json").exists()


def wrong_digest(server):
    server.serve("model.onnx", b"y" * len(FILES["model.onnx"]))
    return RuntimeError, "integrity check FAILED for model.onnx"


def short_body(server):  # honest length, too few bytes: the digest decides
    server.serve("model.onnx", FILES["model.onnx"][:-10])
    return RuntimeError, "integrity check FAILED for model.onnx"


def broken_transfer(server):  # announced length never arrives
    server.serve("model.onnx", FILES["model.onnx"][:-10], length=len(FILES["model.onnx"]))
    return bf.AssetDownloadError, "download failed for model.onnx"


def too_long_announced(server):
    server.serve("model.onnx", FILES["model.onnx"] + b"extra")
    return bf.AssetDownloadError, "longer than the expected 3000 bytes; nothing was kept"


def too_long_streamed(server):  # no Content-Length: caught while the body arrives
    server.serve("model.onnx", FILES["model.onnx"] + b"extra", length=False)
    return bf.AssetDownloadError, "longer than the expected 3000 bytes; nothing was kept"


def not_found(server):
    return bf.AssetDownloadError, "404"


def error_page(server):
    server.serve("model.onnx", b"<html>oops</html>", status=500)
    return bf.AssetDownloadError, "500"


def error_page_longer_than_the_asset(server):
    server.serve("model.onnx", b"<html>busy</html>" * 400, status=503)
    return bf.AssetDownloadError, "503"


def redirect_to_ftp(server):
    server.serve("model.onnx", b"", status=302, location="ftp://127.0.0.1/model.onnx")
    return bf.AssetDownloadError, "download failed for model.onnx"


def redirect_to_file(server):
    server.serve("model.onnx", b"", status=302, location="file:///etc/hostname")
    return bf.AssetDownloadError, "download failed for model.onnx"


@pytest.mark.parametrize(
    "setup",
    [wrong_digest, short_body, broken_transfer, too_long_announced, too_long_streamed, not_found, error_page,
     error_page_longer_than_the_asset, redirect_to_ftp, redirect_to_file],
)
def test_failed_download_keeps_nothing(env, server, setup):
    exc, text = setup(server)
    dest = cache_dir(env)
    with pytest.raises(exc, match=text):
        bf._resolve(manifest_of(), "test-model", "TEST_OVERRIDE")
    assert not (dest / "model.onnx").exists()
    assert leftovers(env) == []
    assert server.fetched() == ["model.onnx"]  # stopped at the first failing entry


def test_failed_download_leaves_an_older_file_in_place(env, server):
    server.serve("model.onnx", b"y" * len(FILES["model.onnx"]))
    dest = cache_dir(env)
    place(dest, {"model.onnx": b"old"})
    with pytest.raises(RuntimeError):
        bf._download_assets(dest, manifest_of())
    assert (dest / "model.onnx").read_bytes() == b"old"
    assert leftovers(dest) == []


def test_redirect_within_http_is_followed(env, server):
    serve_all(server)
    server.routes["assets/moved.onnx"] = server.routes.pop("assets/model.onnx")
    server.serve("model.onnx", b"", status=301, location=server.url + "/moved.onnx")
    dest = bf._resolve(manifest_of(), "test-model", "TEST_OVERRIDE")
    assert (dest / "model.onnx").read_bytes() == FILES["model.onnx"]


def test_empty_base_url_fails_without_request(env, server, monkeypatch):
    monkeypatch.setenv("QUELORA_SELFHOST_ASSET_BASE_URL", "")
    serve_all(server)
    with pytest.raises(bf.AssetDownloadError, match=r"from /model\.onnx"):
        bf._resolve(manifest_of(), "test-model", "TEST_OVERRIDE")
    assert leftovers(env) == []


def test_unknown_digest_is_refused_before_any_request(env, server):
    serve_all(server)
    m = manifest_of()
    m["special_tokens.json"]["sha256"] = "unknown"
    with pytest.raises(RuntimeError, match="digest unknown for special_tokens.json: refusing"):
        bf._resolve(m, "test-model", "TEST_OVERRIDE")
    assert server.requests == []
    # The shipped multilingual manifest is in that state: never fetched unchecked.
    with pytest.raises(RuntimeError, match="digest unknown"):
        bf.resolve_multilingual_dir()
    assert server.requests == []


@pytest.mark.parametrize(
    "rel, remote", [("../escape.bin", None), ("/abs.bin", None), ("a//b.bin", None), ("ok.bin", "../x"),
                    ("ok.bin", "a/b"), ("ok.bin", "q?x=1")]
)
def test_manifest_paths_cannot_leave_their_directory(env, server, rel, remote):
    entry = {"sha256": "0" * 64, "size": 1}
    if remote:
        entry["remote"] = remote
    with pytest.raises(ValueError, match="unsafe"):
        bf._download_assets(env / "dest", {rel: entry})
    assert server.requests == []


def test_two_resolutions_at_once(env, server):
    for rel, data in FILES.items():
        server.serve(remote_name(rel), data, delay=0.2)
    m = manifest_of()
    results, errors = [], []

    def run():
        try:
            results.append(bf._resolve(m, "test-model", "TEST_OVERRIDE"))
        except Exception as e:  # pragma: no cover - reported below
            errors.append(e)

    threads = [threading.Thread(target=run) for _ in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert errors == []
    assert results == [cache_dir(env)] * 2
    for rel, data in FILES.items():
        assert (cache_dir(env) / rel).read_bytes() == data
    assert leftovers(env) == []


def test_sha256_and_verify(tmp_path):
    p = tmp_path / "f.bin"
    data = os.urandom(bf._CHUNK + 17)  # spans two blocks
    p.write_bytes(data)
    digest = hashlib.sha256(data).hexdigest()
    assert bf._sha256(p) == bf._sha256(str(p)) == digest
    bf._verify_file(p, {"sha256": digest, "size": len(data)}, "f.bin")
    with pytest.raises(RuntimeError, match=r"^Public model asset integrity check FAILED for sub/f\.bin: expected "):
        bf._verify_file(p, {"sha256": "0" * 64}, "sub/f.bin")
    with pytest.raises(FileNotFoundError):
        bf._sha256(tmp_path / "missing")


def test_interrupt_ends_a_long_download_and_keeps_nothing(env, server):
    import signal

    server.serve("model.onnx", FILES["model.onnx"], delay=5.0)
    # Ctrl-C as the interpreter handles it by default: a run started in the background
    # (`cmd &`) inherits SIGINT ignored, and then the signal would never arrive
    previous = signal.signal(signal.SIGINT, signal.default_int_handler)
    masked = signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGINT})
    timer = threading.Timer(0.3, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    start = time.monotonic()
    try:
        with pytest.raises(KeyboardInterrupt):
            bf._download_assets(cache_dir(env), manifest_of())
    finally:
        timer.cancel()
        signal.signal(signal.SIGINT, previous)
        signal.pthread_sigmask(signal.SIG_SETMASK, masked)
    assert time.monotonic() - start < 4.0  # did not sit out the stalled transfer
    assert leftovers(env) == []
    assert not (cache_dir(env) / "model.onnx").exists()


@pytest.fixture
def tls_server(tmp_path):
    import shutil
    import ssl
    import subprocess

    if not shutil.which("openssl"):
        pytest.skip("openssl command not installed")
    key, cert = tmp_path / "k.pem", tmp_path / "c.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", str(key), "-out", str(cert),
         "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
        check=True, capture_output=True)
    s = Server()
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, key)
    s.httpd.socket = ctx.wrap_socket(s.httpd.socket, server_side=True)
    s.url = s.url.replace("http://", "https://")
    yield s
    s.close()


def test_untrusted_tls_certificate_is_refused(env, tls_server, monkeypatch):
    monkeypatch.setenv("QUELORA_SELFHOST_ASSET_BASE_URL", tls_server.url)
    serve_all(tls_server)
    with pytest.raises(bf.AssetDownloadError, match="(?i)certificate"):
        bf._resolve(manifest_of(), "test-model", "TEST_OVERRIDE")
    assert leftovers(env) == []
    assert tls_server.requests == []
