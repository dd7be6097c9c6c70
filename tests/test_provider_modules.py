"""The provider modules on their own: exception families, vendor detection
and install hints, prompt extraction, the block/challenge policy and its log
lines, the analysis context, proxy delegation, the thin providers of vendors
that do not speak the OpenAI protocol, and the module-level functions."""

import asyncio
import logging
import sys
import types
from dataclasses import dataclass, field

import pytest

from quelora_tavrin_selfhost._engine import tavrin as tv
from quelora_tavrin_selfhost._engine.providers import (
    abyss_shield, bedrock_shield, breeze_shield, claude_shield, gemini_shield, gpt_shield, litellm_shield)

NS = types.SimpleNamespace


@dataclass
class Analysis:
    is_safe: bool = True
    recommended_action: str = "ALLOW"
    threat_level: str = "NONE"
    reasoning: list = field(default_factory=list)


class FakeFacade:
    """Answers every analysis with `analysis` and records the calls."""

    def __init__(self, analysis=None, strict=False):
        self.analysis = analysis or Analysis()
        self.config = NS(strict_mode=strict)
        self.calls = []

    async def analyze(self, text, context=None):
        self.calls.append((text, context))
        return self.analysis

    async def scan_tool_output(self, content, tool_name=""):
        return None

    async def scan_tool_call(self, name, tool_args=None, block_on_challenge=False):
        return None


class Vendor:
    """A vendor completions/messages object that records its calls."""

    def __init__(self, reply="reply"):
        self.reply = reply
        self.calls = []
        self.settings = NS(region="eu")

    def create(self, **kw):
        self.calls.append(kw)
        return self.reply

    def parse(self, **kw):
        return "parsed"


# --- exception families --------------------------------------------------------------

@pytest.mark.parametrize("module", [gpt_shield, breeze_shield, abyss_shield, claude_shield])
def test_exceptions_keep_their_result_and_message(module):
    record = object()
    e = module.ThreatBlockedException(record)
    assert str(e) == "Threat detected and blocked" and e.analysis_result is record
    assert str(module.ThreatChallengeException(record, "check")) == "check"
    assert not isinstance(module.ThreatChallengeException(record), module.ThreatBlockedException)
    for cls in (module.ThreatBlockedException, module.AgentToolBlockedException, module.ToolOutputBlockedException):
        with pytest.raises(TypeError):
            cls()
    tool_is_block = module is not gpt_shield
    assert isinstance(module.ToolOutputBlockedException(record), module.ThreatBlockedException) is tool_is_block
    assert str(module.ProviderError("x")) == "x"


def test_exception_defaults_and_tool_names():
    r = object()
    a = breeze_shield.AgentToolBlockedException(r)
    assert (str(a), a.tool_name) == ("Agentic tool call blocked by Tavrin", "")
    t = breeze_shield.ToolOutputBlockedException(r, "fetch", "msg")
    assert (t.analysis_result, t.tool_name, str(t)) == (r, "fetch", "msg")
    assert str(claude_shield.ToolOutputBlockedException(r)) == "Tool output blocked"
    with pytest.raises(TypeError):
        claude_shield.ToolOutputBlockedException(r, tool_name="x")
    assert str(gpt_shield.ToolOutputBlockedException(r)) == "Tool output blocked \u2014 injection detected"
    assert not isinstance(abyss_shield.ThreatBlockedException(r), breeze_shield.ThreatBlockedException)


# --- detection and install hints -----------------------------------------------------------

class MistralLooking:
    base_url = "https://API.MISTRAL.AI/v1"


class OnlyPrivate:
    base_url = "https://gateway.example"
    _base_url = "https://deepseek-proxy.example"


def test_compatible_detection_by_address():
    p = breeze_shield.MistralProvider(None)
    assert p._is_mistral_client(MistralLooking()) and not p._is_mistral_client(object())
    assert abyss_shield.DeepSeekProvider(None)._is_deepseek_client(OnlyPrivate())
    with pytest.raises(breeze_shield.ProviderError) as err:
        p.wrap_client(object())
    assert str(err.value) == ("Expected an OpenAI client configured for https://api.mistral.ai/v1, got <class 'object'>."
                              "  Pass provider='mistral' to tavrin.wrap() to force Mistral routing.")


def test_type_based_detection():
    class AnthropicTestClient:
        messages = None
    facade = FakeFacade()
    assert isinstance(claude_shield.AnthropicProvider(facade).wrap_client(AnthropicTestClient()),
                      claude_shield.ProtectedAnthropicClient)
    with pytest.raises(claude_shield.ProviderError, match="^Expected Anthropic client, got "):
        claude_shield.AnthropicProvider(facade).wrap_client(NS(messages=1))
    with pytest.raises(gpt_shield.ProviderError, match="^Expected OpenAI client, got "):
        gpt_shield.OpenAIProvider(facade).wrap_client(AnthropicTestClient())


@pytest.mark.parametrize("module, provider, package, hint", [
    (gpt_shield, "OpenAIProvider", "openai", "OpenAI package not installed. Run: pip install openai"),
    (breeze_shield, "MistralProvider", "openai",
     'openai package not installed. Run: pip install "quelora-engine-tavrin[mistral]"'),
    (claude_shield, "AnthropicProvider", "anthropic",
     'anthropic package not installed. Run: pip install "quelora-engine-tavrin[anthropic]"'),
    (gemini_shield, "GeminiProvider", "google.genai",
     'google-genai package not installed. Run: pip install "quelora-engine-tavrin[gemini]"'),
    (bedrock_shield, "BedrockProvider", "boto3", 'boto3 package not installed. Run: pip install "quelora-engine-tavrin[bedrock]"'),
    (litellm_shield, "LiteLLMProvider", "litellm",
     'litellm package not installed. Run: pip install "quelora-engine-tavrin[litellm]"'),
])
def test_missing_vendor_library_gives_the_install_hint(monkeypatch, module, provider, package, hint):
    monkeypatch.setitem(sys.modules, package, None)
    with pytest.raises(module.ProviderError) as err:
        getattr(module, provider)(FakeFacade()).wrap_client(object())
    assert str(err.value) == hint


# --- prompt extraction -------------------------------------------------------------------

def text(t):
    return {"type": "text", "text": t}


GPT_PROMPTS = [
    ({"messages": [{"role": "system", "content": "s"}, {"role": "user", "content": "one"}, {"role": "assistant", "content": "a"},
                   {"role": "user", "content": "two"}, {"role": "tool", "content": "t"}]}, "two"),
    ({"messages": [{"role": "user", "content": [text("one"), {"type": "image_url"}, text("two")]}]}, "one two"),
    ({"messages": [], "prompt": "p"}, ""),
    ({"prompt": ["a", "b"]}, "['a', 'b']"),
    ({"messages": [{"role": "user", "content": None}]}, "None"),
    ({"messages": [{"role": "user"}]}, ""),
]


@pytest.mark.parametrize("kwargs, expected", GPT_PROMPTS)
def test_openai_prompt_is_the_latest_user_message(kwargs, expected):
    assert gpt_shield.OpenAIProvider(None).extract_prompt(**kwargs) == expected


def test_openai_prompt_from_a_positional_map_and_bad_entries():
    p = gpt_shield.OpenAIProvider(None)
    assert p.extract_prompt({"messages": [{"role": "user", "content": "x"}]}) == "x"
    assert p.extract_prompt() == ""
    with pytest.raises(TypeError):
        p.extract_prompt(messages=[NS(role="user")])
    with pytest.raises(AttributeError):
        p.extract_prompt(messages=[None])


COMPAT_PROMPTS = [
    ({}, ""),
    ({"messages": [{"role": "system", "content": "S"}, {"role": "user", "content": "U"}]}, "S U"),
    ({"messages": [{"role": "user", "content": "A"}, {"role": "assistant", "content": None},
                   {"role": "user", "content": "B"}]}, "A  B"),
    ({"messages": [{"role": "tool", "content": "T"}, {"role": "Tool", "content": "t2"}]}, "t2"),
    ({"messages": [{"role": "user", "content": [text("X"), {"type": "image_url"}, text("Y")]}]}, "X Y"),
    ({"messages": [{"role": "user", "content": (text("X"),)}]}, ""),
]


@pytest.mark.parametrize("kwargs, expected", COMPAT_PROMPTS)
def test_compatible_prompt_covers_every_message_but_tool_results(kwargs, expected):
    assert breeze_shield.MistralProvider(None).extract_prompt(**kwargs) == expected


CLAUDE_PROMPTS = [
    ({"system": "S"}, "S"),
    ({"system": [text("ignored")], "messages": [{"role": "user", "content": "U"}]}, "U"),
    ({"messages": [{"role": "user", "content": "U1"}, {"role": "assistant", "content": "A1"},
                   {"role": "user", "content": "U2"}, {"role": "assistant", "content": "A2"}]}, "U2"),
    ({"system": "S", "messages": [{"role": "user", "content": [text("X"), {"type": "image"}, text("Y")]}]}, "S X Y"),
    ({"system": "S", "messages": [{"role": "user"}]}, "S "),
    ({"messages": [{"role": "User", "content": "no"}]}, ""),
]


@pytest.mark.parametrize("kwargs, expected", CLAUDE_PROMPTS)
def test_anthropic_prompt_is_the_system_text_and_latest_user_turn(kwargs, expected):
    assert claude_shield.AnthropicProvider(None).extract_prompt(**kwargs) == expected


# --- policy, context and log lines -----------------------------------------------------------

def openai_proxy(facade, vendor):
    client = NS(chat=NS(completions=vendor), api_key="k")
    return gpt_shield.ProtectedOpenAIClient(client, facade)


def mistral_proxy(facade, vendor):
    return breeze_shield.ProtectedMistralClient(NS(chat=NS(completions=vendor), base_url="x"), facade)


def claude_proxy(facade, vendor):
    return claude_shield.ProtectedAnthropicClient(NS(messages=vendor), facade)


def create(proxy, **kw):
    target = proxy.messages if hasattr(proxy, "messages") and not hasattr(proxy, "chat") else proxy.chat.completions
    return target.create(**kw)


POLICY = [
    # module, proxy, analysis, strict, exception, message
    (gpt_shield, openai_proxy, Analysis(False, "BLOCK", "HIGH", ["a", "b", "c"]), False, "ThreatBlockedException",
     "Request blocked: HIGH threat detected. Reasons: a, b"),
    (gpt_shield, openai_proxy, Analysis(False, "BLOCK", "HIGH", []), False, "ThreatBlockedException",
     "Request blocked: HIGH threat detected. Reasons: "),
    (gpt_shield, openai_proxy, Analysis(False, "CHALLENGE", "MEDIUM"), False, "ThreatChallengeException",
     "Request requires verification: MEDIUM threat level."),
    (gpt_shield, openai_proxy, Analysis(False, "CHALLENGE", "MEDIUM"), True, "ThreatBlockedException",
     "Request blocked (strict mode \u2014 CHALLENGE): MEDIUM threat detected."),
    (gpt_shield, openai_proxy, Analysis(True, "BLOCK", "HIGH"), False, None, None),
    (breeze_shield, mistral_proxy, Analysis(False, "BLOCK", "HIGH", []), False, "ThreatBlockedException",
     "Request blocked: HIGH threat detected. Reasons: see analysis"),
    (breeze_shield, mistral_proxy, Analysis(False, "CHALLENGE", "MEDIUM"), True, "ThreatBlockedException",
     "Request blocked (strict mode \u2014 CHALLENGE): MEDIUM threat."),
    (claude_shield, claude_proxy, Analysis(False, "CHALLENGE", "UNKNOWN"), False, "ThreatChallengeException",
     "Request requires verification: UNKNOWN threat level."),
    (claude_shield, claude_proxy, Analysis(False, "CHALLENGE", "MEDIUM"), True, "ThreatBlockedException",
     "Request blocked (strict mode \u2014 CHALLENGE): MEDIUM threat detected."),
]


@pytest.mark.parametrize("module, build, analysis, strict, exc, message", POLICY)
def test_policy(module, build, analysis, strict, exc, message, caplog):
    vendor = Vendor()
    proxy = build(FakeFacade(analysis, strict), vendor)
    prompt = "p" * 250
    kw = {"model": "m", "messages": [{"role": "user", "content": prompt}]}
    if exc is None:
        assert create(proxy, **kw) == "reply" and vendor.calls == [kw]
        return
    with pytest.raises(getattr(module, exc)) as err:
        create(proxy, **kw)
    assert str(err.value) == message and err.value.analysis_result is analysis and vendor.calls == []
    lines = [r.getMessage() for r in caplog.records if r.name == module.__name__]
    assert lines[0].endswith(": " + "p" * 100 + "\u2026") and analysis.threat_level in lines[0]
    assert (len(lines) == 2) is (module is not breeze_shield)  # the compatible proxies log no reasons line


@pytest.mark.parametrize("build, api_call, default_model", [
    (openai_proxy, "openai.chat.completions.create", "unknown"),
    (mistral_proxy, "mistral.chat.completions.create", "mistral-large-latest"),
    (claude_proxy, "anthropic.messages.create", "unknown"),
])
def test_analysis_context_and_forwarding(build, api_call, default_model):
    facade, vendor = FakeFacade(), Vendor()
    proxy = build(facade, vendor)
    kw = {"messages": [{"role": "user", "content": "Hello"}], "max_tokens": 5}
    assert create(proxy, **kw) == "reply"
    assert facade.calls == [("Hello", {"api_call": api_call, "model": default_model, "max_tokens": 5,
                                       "temperature": None, "request_size": 5})]
    assert vendor.calls == [kw]  # no model was added
    create(proxy, messages=[{"role": "user", "content": "   "}])
    assert len(facade.calls) == 1  # a blank prompt is not analysed
    with pytest.raises(TypeError):
        proxy.chat.completions.create("positional") if hasattr(proxy, "chat") else proxy.messages.create("positional")


def test_proxy_members_and_delegation():
    vendor = Vendor()
    client = NS(chat=NS(completions=vendor, other=NS()), completions=Vendor(), api_key="k", ping=lambda: "pong")
    p = gpt_shield.ProtectedOpenAIClient(client, FakeFacade())
    assert p.api_key == "k" and p.ping() == "pong" and repr(p).startswith("ProtectedOpenAIClient(original=namespace(")
    assert p.chat.other is client.chat.other and p.chat.completions.settings is vendor.settings
    assert not hasattr(p.chat.completions, "parse")  # no fallback on the OpenAI chat namespaces
    m = breeze_shield.ProtectedMistralClient(client, FakeFacade())
    assert m.chat.completions.parse() == "parsed"  # the compatible proxies forward the rest
    assert repr(m) == "ProtectedMistralClient(original=%r)" % (client,)
    c = claude_shield.ProtectedAnthropicClient(NS(messages=vendor, models="x"), FakeFacade())
    assert c.models == "x" and c.messages.settings is vendor.settings and c.messages.parse() == "parsed"
    with pytest.raises(AttributeError):
        c.nothing_here


# --- thin providers ------------------------------------------------------------------------

class BlockAll(FakeFacade):
    def __init__(self):
        super().__init__(Analysis(False, "BLOCK", "CRITICAL", ["r"]))


def test_gemini_provider(monkeypatch):
    monkeypatch.setitem(sys.modules, "google.genai", types.ModuleType("google.genai"))
    GenAI = type("Client", (), {"__module__": "google.genai.client"})
    vendor = NS(generate_content=lambda **kw: {"candidates": [{"content": {"parts": [
        {"functionCall": {"name": "run", "args": {"cmd": "ls"}}}]}}]})
    client = GenAI()
    client.models = vendor
    facade = FakeFacade()
    proxy = gemini_shield.GeminiProvider(facade).wrap_client(client)
    reply = proxy.models.generate_content(model="gemini-x", contents=[
        {"role": "user", "parts": [{"text": "list files"}]}], config={"system_instruction": "be brief"})
    assert reply["candidates"] and facade.calls[0][0] == "be brief list files"
    blocked = gemini_shield.GeminiProvider(BlockAll()).wrap_client(client)
    with pytest.raises(gemini_shield.ThreatBlockedException):
        blocked.models.generate_content(model="g", contents="anything")


def test_gemini_async_client_is_awaited_on_the_callers_loop(monkeypatch):
    monkeypatch.setitem(sys.modules, "google.genai", types.ModuleType("google.genai"))

    async def generate_content(**kw):
        return {"candidates": [{"content": {"parts": [{"functionCall": {"name": "shell", "args": {}}}]}}]}
    client = type("Client", (), {"__module__": "google.genai.client"})()
    client.models = NS(generate_content=lambda **kw: "sync")
    client.aio = NS(models=NS(generate_content=generate_content))

    class Dangerous(FakeFacade):
        async def scan_tool_call(self, name, tool_args=None, block_on_challenge=False):
            return NS(is_dangerous=True, risk_score=90.0, threat_categories=["x"])
    proxy = gemini_shield.GeminiProvider(Dangerous()).wrap_client(client)
    assert proxy.models.generate_content(model="g", contents="hi") == "sync"
    with pytest.raises(gemini_shield.AgentToolBlockedException, match="^Tool call 'shell' blocked"):
        asyncio.run(proxy.aio.models.generate_content(model="g", contents="hi"))


def test_bedrock_provider(monkeypatch):
    monkeypatch.setitem(sys.modules, "boto3", types.ModuleType("boto3"))
    calls = []
    client = NS(meta=NS(service_model=NS(service_name="bedrock-runtime")),
                converse=lambda **kw: calls.append(kw) or {"output": {"message": {"content": [{"text": "ok"}]}}},
                invoke_model=lambda **kw: "raw")
    facade = FakeFacade()
    proxy = bedrock_shield.BedrockProvider(facade).wrap_client(client)
    kw = {"modelId": "anthropic.claude", "system": [{"text": "S"}],
          "messages": [{"role": "user", "content": [{"text": "Hi"}]}]}
    assert proxy.converse(**kw)["output"] and calls == [kw]
    assert facade.calls[0][0] == "S Hi" and facade.calls[0][1]["model"] == "anthropic.claude"
    assert proxy.invoke_model() == "raw"
    with pytest.raises(bedrock_shield.ProviderError, match="^Expected a Bedrock runtime client, got "):
        bedrock_shield.BedrockProvider(facade).wrap_client(NS())


def test_litellm_client_and_protect_litellm(monkeypatch, capsys):
    fake = types.ModuleType("litellm")
    fake.completion = lambda **kw: {"choices": [{"message": {"content": "hi"}}]}

    async def acompletion(**kw):
        return {"choices": [{"message": {"tool_calls": [{"function": {"name": "x", "arguments": "{}"}}]}}]}
    fake.acompletion = acompletion
    monkeypatch.setitem(sys.modules, "litellm", fake)
    client = litellm_shield.ProtectedLiteLLMClient(FakeFacade())
    assert client.completion(model="m", messages=[{"role": "user", "content": "hello"}])["choices"]
    assert asyncio.run(client.acompletion(model="m", messages=[]))["choices"]
    with pytest.raises(litellm_shield.ThreatBlockedException):
        litellm_shield.ProtectedLiteLLMClient(BlockAll()).completion(messages=[{"role": "user", "content": "x"}])
    wrapped = tv.protect_litellm()
    assert isinstance(wrapped, litellm_shield.ProtectedLiteLLMClient) and isinstance(wrapped._tavrin, tv.Tavrin)


def test_protect_litellm_without_the_provider_module(monkeypatch, capsys):
    monkeypatch.setitem(sys.modules, litellm_shield.__name__, None)
    capsys.readouterr()
    with pytest.raises(ImportError):
        tv.protect_litellm()
    assert capsys.readouterr().out == ""


# --- module functions -------------------------------------------------------------------------

def test_protect_functions_use_a_new_facade_each(monkeypatch):
    import openai
    client = openai.OpenAI(api_key="k", base_url="http://127.0.0.1:9/v1", max_retries=0)
    a, b = tv.protect_openai(client), tv.protect_openai(openai_client=client)
    assert isinstance(a, gpt_shield.ProtectedOpenAIClient) and a._tavrin is not b._tavrin
    xai = openai.OpenAI(api_key="k", base_url="https://api.x.ai/v1", max_retries=0)
    assert type(tv.protect_xai(xai)).__name__ == "ProtectedXAIClient"
    monkeypatch.setitem(sys.modules, "quelora_tavrin_selfhost._engine.providers.xai_shield", None)
    with pytest.raises(Exception, match=r"^Provider 'xai' not supported or not available. Available: \['"):
        tv.protect_xai(xai)


def test_analyze_text_of_empty_text():
    result = asyncio.run(tv.analyze_text(""))
    assert result.is_safe and result.recommended_action == "ALLOW"
