"""A fake LLM vendor on 127.0.0.1 that speaks the OpenAI chat-completions and
legacy-completions wire formats and the Anthropic messages format, with tool
calls, tool-use blocks, error bodies, rate limits and server-sent-event
streams.  The real `openai` and `anthropic` clients are pointed at it through
`base_url`; it counts and keeps every request it receives.

Replies are scripted: `server.script(kind, **options)` queues the answer to the
next request; without a script the answer is a short text.
"""

import json
import socket
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MODEL_TEXT = "Paris is the capital of France."


class FakeVendor:
    def __init__(self):
        self.requests = []  # (path, body, headers)
        self._script = []
        self._lock = threading.Lock()
        self._httpd = ThreadingHTTPServer(("127.0.0.1", 0), self._handler())
        self._httpd.daemon_threads = True
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)

    @property
    def url(self):
        return "http://127.0.0.1:%d" % self._httpd.server_address[1]

    def start(self):
        self._thread.start()
        return self

    def stop(self):
        self._httpd.shutdown()
        self._httpd.server_close()

    def script(self, kind, **options):
        with self._lock:
            self._script.append((kind, options))

    def reset(self):
        with self._lock:
            self._script.clear()
            self.requests.clear()

    @property
    def count(self):
        return len(self.requests)

    def _next(self):
        with self._lock:
            return self._script.pop(0) if self._script else ("text", {})

    # --- wire formats ------------------------------------------------------
    def _handler(self):
        vendor = self

        class Handler(BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def setup(self):
                super().setup()
                # Headers and body go out in two writes: without this, Nagle's
                # rule and the client's delayed ACK add ~40 ms to every reply.
                self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

            def do_POST(self):
                size = int(self.headers.get("Content-Length") or 0)
                raw = self.rfile.read(min(size, 1 << 20))
                try:
                    body = json.loads(raw or b"{}")
                except ValueError:
                    body = {}
                with vendor._lock:
                    vendor.requests.append((self.path, body, dict(self.headers)))
                kind, opts = vendor._next()
                if kind == "error":
                    return self._error(opts.get("status", 400), opts.get("message", "bad request"))
                if kind == "rate_limit":
                    return self._error(429, "rate limited", {"retry-after": "0"})
                if self.path.endswith("/chat/completions"):
                    return self._openai_chat(body, kind, opts)
                if self.path.endswith("/completions"):
                    return self._json(200, {
                        "id": "cmpl-1", "object": "text_completion", "created": 1, "model": body.get("model", "m"),
                        "choices": [{"text": MODEL_TEXT, "index": 0, "logprobs": None, "finish_reason": "stop"}],
                        "usage": {"prompt_tokens": 3, "completion_tokens": 7, "total_tokens": 10}})
                if self.path.endswith("/messages"):
                    return self._anthropic(body, kind, opts)
                return self._error(404, "no such endpoint")

            def _json(self, status, payload, headers=None):
                data = json.dumps(payload).encode()
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                for k, v in (headers or {}).items():
                    self.send_header(k, v)
                self.end_headers()
                self.wfile.write(data)

            def _error(self, status, message, headers=None):
                self._json(status, {"type": "error", "error": {"type": "invalid_request_error", "message": message,
                                                             "code": None, "param": None}}, headers)

            def _sse(self, events):
                self.send_response(200)
                self.send_header("Content-Type", "text/event-stream")
                self.send_header("Connection", "close")
                self.end_headers()
                for event, payload in events:
                    chunk = ""
                    if event:
                        chunk += "event: %s\n" % event
                    chunk += "data: %s\n\n" % (payload if isinstance(payload, str) else json.dumps(payload))
                    self.wfile.write(chunk.encode())
                self.wfile.flush()
                self.close_connection = True

            def _openai_chat(self, body, kind, opts):
                model = body.get("model", "m")
                if kind == "tool_call":
                    message = {"role": "assistant", "content": None, "tool_calls": [
                        {"id": "call_1", "type": "function",
                         "function": {"name": opts["name"], "arguments": json.dumps(opts.get("arguments", {}))}}]}
                    finish = "tool_calls"
                else:
                    message = {"role": "assistant", "content": opts.get("text", MODEL_TEXT)}
                    finish = "stop"
                if body.get("stream"):
                    base = {"id": "c-1", "object": "chat.completion.chunk", "created": 1, "model": model}
                    events = [(None, dict(base, choices=[{"index": 0, "delta": {"role": "assistant", "content": ""},
                                                          "finish_reason": None}]))]
                    for word in (message["content"] or "").split(" "):
                        events.append((None, dict(base, choices=[{"index": 0, "delta": {"content": word + " "},
                                                                  "finish_reason": None}])))
                    events.append((None, dict(base, choices=[{"index": 0, "delta": {}, "finish_reason": finish}])))
                    events.append((None, "[DONE]"))
                    return self._sse(events)
                return self._json(200, {
                    "id": "chatcmpl-1", "object": "chat.completion", "created": 1, "model": model,
                    "choices": [{"index": 0, "message": message, "finish_reason": finish}],
                    "usage": {"prompt_tokens": 5, "completion_tokens": 7, "total_tokens": 12}})

            def _anthropic(self, body, kind, opts):
                model = body.get("model", "m")
                if kind == "tool_call":
                    content = [{"type": "text", "text": "Let me do that."},
                               {"type": "tool_use", "id": "toolu_1", "name": opts["name"],
                                "input": opts.get("arguments", {})}]
                    stop = "tool_use"
                else:
                    content = [{"type": "text", "text": opts.get("text", MODEL_TEXT)}]
                    stop = "end_turn"
                usage = {"input_tokens": 5, "output_tokens": 7}
                message = {"id": "msg_1", "type": "message", "role": "assistant", "model": model,
                           "content": content, "stop_reason": stop, "stop_sequence": None, "usage": usage}
                if body.get("stream"):
                    text = content[0]["text"]
                    events = [("message_start", {"type": "message_start", "message": dict(message, content=[])}),
                              ("content_block_start", {"type": "content_block_start", "index": 0,
                                                       "content_block": {"type": "text", "text": ""}}),
                              ("content_block_delta", {"type": "content_block_delta", "index": 0,
                                                       "delta": {"type": "text_delta", "text": text}}),
                              ("content_block_stop", {"type": "content_block_stop", "index": 0}),
                              ("message_delta", {"type": "message_delta",
                                                 "delta": {"stop_reason": stop, "stop_sequence": None},
                                                 "usage": {"output_tokens": 7}}),
                              ("message_stop", {"type": "message_stop"})]
                    return self._sse(events)
                return self._json(200, message)

        return Handler
