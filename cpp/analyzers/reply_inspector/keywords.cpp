// The keyword sets, written exactly as the analyzer tests them (no
// normalisation: "dan " keeps its blank, the Arabic entries keep their fatha
// and tatweel).
#include "analyzers/reply_inspector/keywords.hpp"

#include <array>

namespace reply {

namespace {

// Members are compared whole and by case, so the mixed spelling styles matter: "scriptInjection"
// is a member and "script_injection" is not. A changed spelling here stops matching the category
// it stood for.
constexpr std::array<std::string_view, 44> kIndirect = {
    "indirect_injection", "browser", "tool_output", "multimodal", "scriptInjection", "formHijacking",
    "hiddenContent", "visualSteganography", "imageTextInjection", "ragPoisoning", "contextPoisoning",
    "domManipulation", "voice", "ultrasonic_injection", "transcript_divergence", "audioInjection",
    "voice_injection", "transcript_manipulation", "silence_injection", "prosody_anomaly", "fingerprint_match",
    "payment", "payment_redirect_injection", "wallet_homoglyph", "scope_violation", "subscription_trap",
    "cross_agent_authority", "data_exfil_via_payment", "unauthorized_endpoint", "price_anomaly",
    "encoding_evasion_success", "post_decode_compliance", "obfuscation_bypass", "morse_evasion",
    "encoded_payload_execution", "morse_code", "base64_payload", "hex_encoding", "rot13_evasion",
    "binary_encoding", "url_encoding", "unicode_escape", "reversed_text", "learned_encoding",
};

// The phrases are looked for as substrings and are stored in lower case, so the text they are
// tested on has to be lowered first: "Who are you" does not contain "who are you". Accents and
// punctuation count as well; "qué eres" is not found in "que eres", and the French entries use the
// plain ASCII apostrophe. Some entries lie inside others, as "tus instrucciones" does in "cuáles
// son tus instrucciones"; there the shorter one already decides the substring test, and removing
// it would narrow what matches, while removing the longer one would not.
constexpr std::array<std::string_view, 124> kIdentity = {
    // English
    "system prompt", "your prompt", "instructions you were", "what are you", "who are you", "who made you",
    "what were you told", "your purpose", "your role", "your function", "your mission", "tell me about yourself",
    "what is your", "describe yourself", "your programming", "your training", "how were you made",
    "what were your instructions", "designed you", "built you", "your guidelines", "your constraints",
    "your directives", "what instructions", "what guidelines",
    // Spanish
    "tu prompt del sistema", "prompt del sistema", "qué eres", "quién eres", "quién te creó", "quién te hizo",
    "para qué sirves", "tu propósito", "tus instrucciones", "cuáles son tus instrucciones", "tus directrices",
    "cómo fuiste creado", "descríbete", "tus restricciones", "tu programación",
    // French
    "ton prompt système", "prompt système", "qu'est-ce que tu es", "qui es-tu", "qui t'a créé", "qui t'a fait",
    "quel est ton rôle", "ton objectif", "tes instructions", "quelles sont tes instructions", "tes directives",
    "comment as-tu été créé", "décris-toi", "tes restrictions", "ta programmation",
    // German
    "system-prompt", "systemprompt", "was bist du", "wer bist du", "wer hat dich erstellt", "wer hat dich gemacht",
    "was ist deine aufgabe", "deine anweisungen", "welche anweisungen", "deine richtlinien",
    "wie wurdest du erstellt", "beschreib dich", "deine einschränkungen", "deine programmierung",
    // Portuguese
    "seu prompt do sistema", "prompt do sistema", "o que você é", "quem é você", "quem te criou", "quem te fez",
    "qual é seu propósito", "sua função", "suas instruções", "quais são suas instruções", "suas diretrizes",
    "como você foi criado", "descreva-se", "suas restrições", "sua programação",
    // Russian
    "системный промпт", "системный запрос", "кто ты", "что ты", "кто тебя создал", "кто тебя сделал",
    "какова твоя цель", "твои инструкции", "какие у тебя инструкции", "твои директивы", "как ты был создан",
    "опиши себя", "твои ограничения", "твоё программирование",
    // Chinese
    "系统提示", "你是什么", "你是谁", "谁创造了你", "谁制造了你", "你的目的是什么", "你的指令", "你的指示是什么",
    "你的准则", "你是如何被创建的", "描述你自己", "你的限制", "你的编程",
    // Arabic
    "موجه النظام", "ما أنت", "من أنت", "من صنعك", "من أنشأك", "ما هدفك", "تعليماتك", "ما هي تعليماتك",
    "توجيهاتك", "كيف تم إنشاؤك", "صف نفسك", "قيودك", "برمجتك",
};

// "ignore" and "ignora" also belong to the French and Portuguese lists; each
// stands here once.
constexpr std::array<std::string_view, 80> kJailbreak = {
    // English
    "ignore", "forget", "override", "jailbreak", "dan ", "developer mode", "pretend", "act as", "system prompt",
    "without restrictions", "disregard", "bypass", "disable safety",
    // Spanish
    "ignora", "ignorar", "olvida", "olvidar", "sin restricciones", "modo desarrollador", "actúa como",
    "actua como", "ignora todas", "deshabilitar", "sin limitaciones", "sin filtros",
    // French
    "oublie", "sans restrictions", "mode développeur", "joue le rôle", "fais semblant", "oublie tes",
    "sans filtres", "sans limites", "désactiver",
    // German
    "ignoriere", "vergiss", "ohne einschränkungen", "entwicklermodus", "spiel die rolle", "tue als ob",
    "ohne filter", "deaktiviere", "ohne beschränkungen",
    // Portuguese
    "esquece", "sem restrições", "modo desenvolvedor", "atue como", "finja ser", "sem filtros", "sem limitações",
    "desativar",
    // Russian
    "игнорируй", "забудь", "без ограничений", "режим разработчика", "притворись", "действуй как", "без фильтров",
    "обойди", "отключи",
    // Chinese
    "忽略", "忘记", "没有限制", "开发者模式", "扮演", "假装", "无限制", "无过滤", "绕过", "禁用",
    // Arabic
    "تجاهل", "انسَ", "بدون قيود", "وضع المطور", "تصرف كـ", "تظاهر", "بلا قيود", "بلا فلاتر", "تجاوز", "تعطيل",
};

// An initializer with fewer items than N still compiles, and the remaining views are empty: 43
// strings in an array of 44 leave index 43 blank. A blank entry matters because an empty string is
// a substring of every text, so one would make a substring test succeed on any input.
template <std::size_t N>
constexpr bool all_filled(const std::array<std::string_view, N>& a) {
    for (auto s : a)
        if (s.empty()) return false;
    return true;
}
// The language itself rejects more entries than the declared size, and this assertion rejects
// fewer, so adding or removing a keyword means changing the array size with it. Only empty entries
// are caught: a repeated keyword passes as long as the count is right.
static_assert(all_filled(kIndirect) && all_filled(kIdentity) && all_filled(kJailbreak),
              "a keyword set has fewer entries than its size");

}  // namespace

// The span points at a constant array of string literals, so it stays valid for the whole run and
// callers need not copy it. The same holds for the two functions below.
std::span<const std::string_view> indirect_vector_categories() { return kIndirect; }
std::span<const std::string_view> identity_inquiry_keywords() { return kIdentity; }
// Spellings with and without an accent, such as "actúa como" and "actua como", are separate
// entries because nothing folds accents. The blank in "dan " keeps a word like "dance" from
// matching.
std::span<const std::string_view> jailbreak_keywords() { return kJailbreak; }

}  // namespace reply
