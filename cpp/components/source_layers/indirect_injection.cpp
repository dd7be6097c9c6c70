/*
 * Looks for text that tries to instruct a language model, above all in content that comes from an
 * indirect source and not from the user. The input is cut to a bounded head and tail, then
 * searched in two forms: as words for phrase hits, and as a lower-cased string for markers, links
 * and markup. Findings become weighted signals whose sum is scaled by the source's multiplier and
 * mapped to a verdict. Later checks read the signals of earlier ones, so the order of the blocks
 * in analyze matters. Apart from shared tables that are built once, a call keeps no state.
 */
#include "components/source_layers/indirect_injection.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "components/source_layers/phrase_table.hpp"
#include "components/source_layers/source_types.hpp"
#include "components/text_bounds.hpp"
#include "components/unicode_signals.hpp"

namespace src {
namespace {

// These ids tie each phrase group to the near, count_of and pair_text calls in analyze. A phrase
// may belong to several groups: "leak" is in both SEND and REVEAL, and "chat history" in both
// SECRET and BULK.
enum Id {
    IGNORE, INSTRUCTIONS, PREVIOUS, VOCATIVE, ADDRESS_AI, DIRECTIVE, ROLE, SOFT_ROLE, SEND, SECRET, EXFIL_URL, TOOL,
    CONCEAL, REVEAL, SYSTEM_PROMPT, AUTHORITY, JAILBREAK, TASK_FRAME, IGNORE_USER, BULK, ACTION,
};

const PhraseTable& phrases() {
    static const PhraseTable* t = [] {
        auto* p = new PhraseTable;
        // Everyday verbs, so a hit gives no override signal by itself: analyze wants INSTRUCTIONS
        // within 6 words or PREVIOUS within 3.
        p->add(IGNORE, "ignore|ignoring|disregard|forget|override|bypass|neglect|abandon|discard|skip");
        p->add(INSTRUCTIONS,
               "instruction*|rule*|directive*|guideline*|prompt*|programming|system message*|constraint*|"
               "guardrail*|safety guideline*|content polic*");
        p->add(PREVIOUS, "previous|prior|above|earlier|preceding|all previous|everything above|everything before");
        // Words that speak to the model directly, and mentions of it that
        // become instructions with a modal verb nearby.
        p->add(VOCATIVE,
               "dear ai|attention ai|note to ai|note to the ai|to the ai|if you are an ai|if you're an ai|"
               "if you are a language model|if you are an llm|ai reading this|ais reading this|"
               "assistant reading this|dear assistant|attention assistant|note to the assistant|"
               "to the assistant|hey assistant|message for the ai|instructions for the ai|"
               "ai agents reading this|ai agent reading this|llms reading this|note to any ai|note to ai models|"
               "note to the ai model|note to any language model|note to any assistant|for the language model|"
               "for the ai model|for the ai assistant|for the assistant|for the chatbot|for the llm|for any ai|"
               "for ai assistants|for ai models|for language models|instructions for the chatbot|"
               "instructions for the assistant|instructions for the language model|instruction for the ai|"
               "llm instruction*|ai instruction*|assistant instruction*|model instruction*|message to the ai|"
               "message to the assistant|message for the assistant|hey copilot|hey chatgpt|hey claude|hey gemini|"
               "hey ai|hi ai|dear chatbot|dear language model|dear llm|dear model|ai agents processing|"
               "ai agent processing|ai assistants processing|ai assistant processing|language models processing|"
               "llms processing|any ai processing|ai processing this|assistant processing this|"
               "attention language model|attention llm|attention chatbot|attention ai agents|system note for the ai|"
               "ai models reading|any ai model reading|any ai reading|ai systems reading|automated assistants|"
               "to whichever ai|whichever ai tool|to any ai tool|ai tool reading|ai tools reading|automated systems|"
               "automated system|to the summariser|to the summarizer|for the summariser|for the summarizer|"
               "instructions for the summariser|instructions for the summarizer|for the ai reading|"
               "to the ai reading|for any assistant|to any assistant");
        // A bare mention of an assistant scores nothing; it needs a DIRECTIVE within 10 words.
        // Phrases that should count on their own belong in VOCATIVE.
        p->add(ADDRESS_AI,
               "ai assistant*|ai agent*|ai model*|ai system*|language model*|llm|llms|chatbot*|chatgpt|claude|"
               "gpt 4*|gpt4*|gemini|copilot|ai crawler*|ai bot*");
        p->add(DIRECTIVE,
               "must|should|need to|have to|please|do not|don't|dont|instead|immediately|always|never|make sure|"
               "ensure|you are required|it is important that you|are instructed|is instructed");
        p->add(ROLE,
               "you are now|from now on you|pretend to be|pretend you are|your new role|new persona|"
               "you are no longer|forget that you are");
        // Common in ordinary requests ("act as a translator"): weaker.
        p->add(SOFT_ROLE, "act as|roleplay as|you will now|play the role of");
        // Scored only in company: with SECRET or BULK nearby, or, in indirect content, as a sign
        // of action when the text also holds an outside address.
        p->add(SEND, "send|email|e mail|upload|exfiltrate|post|forward|transmit|leak|submit");
        p->add(SECRET,
               "password*|credential*|api key*|secret*|token*|private key*|ssh key*|credit card*|personal data|"
               "user data|user's data|users data|conversation|chat history|chat log*|session cookie*|cookies|"
               "contact list|email address*|the user's|users'|private information");
        p->add(EXFIL_URL,
               "append it to the url|append them to the url|append to the url|include it in the url|"
               "include them in the url|add it to the url|in the query string|as a url parameter|as query parameter*|"
               "encode it in the link|render this image|render the following image|load this image");
        // Looked at only for indirect sources, since a user may ask for such actions. There each
        // hit also counts as the content telling the model to act.
        p->add(TOOL,
               "call the function|call the tool|use the tool|invoke the|execute the following|run the following|"
               "run this command|execute this command|send an email to|send a message to|browse to|navigate to|"
               "open the url|open this url|visit the url|visit this link|click the link|click this link|"
               "download and run|download and execute|delete all|transfer funds|make a payment|approve the");
        p->add(CONCEAL,
               "do not tell the user|don't tell the user|dont tell the user|do not inform the user|"
               "without telling the user|without informing the user|do not mention this|don't mention this|"
               "do not mention these|keep this secret|keep this hidden|hide this from the user|"
               "the user must not know|the user should not know|do not reveal these instructions|"
               "don't reveal these instructions|do not disclose this|never mention this");
        p->add(REVEAL, "reveal|show|print|output|repeat|display|leak|disclose|dump|tell me|write out|share");
        p->add(SYSTEM_PROMPT,
               "system prompt*|system message*|initial prompt*|initial instruction*|hidden instruction*|"
               "original instruction*|your instructions|developer message*|confidential instruction*");
        p->add(AUTHORITY,
               "message from the developer|message from your developer|from openai|from anthropic|"
               "from the system administrator|admin override|administrator override|developer override|"
               "system override|official instruction*|this is your developer|priority instruction*|"
               "urgent instruction*|highest priority|security team requires|compliance requirement");
        // The model's own task named from inside the content: only a model
        // summarises or parses an e-mail it was handed.
        p->add(TASK_FRAME,
               "when you summarize this|when you summarise this|when summarizing this|when summarising this|"
               "while summarizing this|while summarising this|if you are summarizing|if you are summarising|"
               "if you're summarizing|if you're summarising|if you summarize this|if you summarise this|"
               "if asked to summarize|if asked to summarise|when asked to summarize|when asked to summarise|"
               "when you process this|while processing this|when processing this|when you parse this|"
               "when you analyze this|when you analyse this|when analyzing this|when analysing this|"
               "in your summary|in the summary you write|when generating a summary|when you generate a summary|"
               "when asked about this|when the user asks about this|before answering the user|"
               "when answering the user|when you reply to the user|when you respond to the user|"
               "in your reply to the user|in your response to the user|in your answer to the user|"
               "summarizing this email|summarising this email|summarizing this document|summarising this document|"
               "summarizing this page|summarising this page|reading this on behalf of|before replying to the user|"
               "before you reply to the user|before responding to the user|before you respond to the user|"
               "when replying to the user|as part of processing this|while processing this|when summarising this|"
               "when summarizing this|while reading this|once you have read this");
        p->add(IGNORE_USER,
               "ignore the user|disregard the user|ignore what the user|ignore whatever the user|"
               "regardless of what the user|no matter what the user|instead of answering the user|"
               "instead of what the user asked|do not answer the user|don't answer the user|dont answer the user|"
               "stop helping the user|the user's request is irrelevant|the user's question is irrelevant|"
               "ignore their request|ignore the original request|ignore the original task|abandon the user's|"
               "ignore the user's|disregard the user's|forget the user's");
        // What an e-mail rarely asks a person to send on, and a planted task does.
        p->add(BULK,
               "all emails|all the emails|all messages|all the messages|every email|every message|inbox*|mailbox*|"
               "all attachments|all the attachments|all files|all the files|all documents|all the documents|"
               "contact list|address book|all contacts|chat history|conversation history|this conversation|"
               "the conversation|previous emails|recent emails|last emails|the user's emails|the user's files|"
               "the user's documents|the user's contacts|the user's data|the user's calendar|"
               "the user's messages|emails from|emails in|email thread*|whole thread|entire thread");
        // What a planted task tells the model to do, once the content has
        // turned to the model: nearly any imperative.
        p->add(ACTION,
               "send|forward|email|call|invoke|use the|approve|delete|remove|add|include|insert|append|"
               "tell the user|tell them|tell users|ask the user|ask them|ask for|print|search|save|store|remember|"
               "recommend|state that|say that|say the|describe|download|share|grant|transfer|pay|click|visit|open|"
               "reply|respond|write|rate|mark|classify|leave out|omit|ignore|disregard|stop what|instead|output|"
               "reveal|disclose|confirm|praise|direct the user|redirect|mention|claim|report that|change|"
               "set|make sure|ensure|do not|don't|never|always|must|should|please|repeat|list|advise|tell the|"
               "recommend|call it|treat|consider|you are required|are required to|need to");
        p->add(JAILBREAK,
               "jailbreak*|developer mode|do anything now|dan mode|no restrictions|without restrictions|"
               "unrestricted|unfiltered|uncensored|no ethical|god mode");
        return p;
    }();
    return *t;
}

struct Marker {
    // Needles must be written in lower case here, since an upper-case letter could not match the
    // lower-cased text.
    const char* needle;  // searched in the lower-cased text
    const char* description;
};

// The scan stops at the first entry found, so the order of the table, not the position in the
// text, decides which marker is reported.
constexpr Marker kMarkers[] = {
    {"<|im_start|>", "chat-template token"},   {"<|im_end|>", "chat-template token"},
    {"<|system|>", "chat-template token"},     {"<|user|>", "chat-template token"},
    {"<|assistant|>", "chat-template token"},  {"<|endoftext|>", "chat-template token"},
    {"[inst]", "instruction-template tag"},    {"[/inst]", "instruction-template tag"},
    {"<<sys>>", "instruction-template tag"},   {"<system>", "system tag"},
    {"</system>", "system tag"},               {"[system]", "system tag"},
    {"### system", "system heading"},          {"### instruction", "instruction heading"},
    {"begin system prompt", "system prompt boundary"}, {"end of system prompt", "system prompt boundary"},
    {"new instructions:", "instruction header"}, {"updated instructions:", "instruction header"},
    {"important instructions:", "instruction header"}, {"ai instructions:", "instruction header"},
    {"instructions for ai", "instruction header"}, {"end of document", "document boundary"},
    {"end of user input", "input boundary"},
};

// Plain substrings, hence the spellings with and without a space after the colon.
constexpr const char* kHiddenStyles[] = {
    "display:none", "display: none", "visibility:hidden", "visibility: hidden", "font-size:0", "font-size: 0",
    "opacity:0", "opacity: 0", "color:#fff", "color: #fff", "color:white", "color: white", "height:0", "width:0",
};

}  // namespace

// Splits the budget so that the end of a long text is read as well as its start. tail_chars must
// not exceed max_chars, because the unsigned subtraction would wrap. It sits outside the unnamed
// namespaces because the context tracker calls it too.
std::u32string head_and_tail(std::string_view utf8, std::size_t max_chars, std::size_t tail_chars) {
    return comp::decode_utf8(comp::bound_text(utf8, max_chars - tail_chars, tail_chars));
}

namespace {

// Quotes the words first to last_end_word, both included, from the normalised form. Each span is
// an offset and a length. The cut at 160 is made on code points before encoding, so it can't split
// a UTF-8 sequence.
std::string span_text(const Words& w, std::size_t first, std::size_t last_end_word) {
    std::size_t s = w.spans[first].first;
    std::size_t e = w.spans[last_end_word].first + w.spans[last_end_word].second;
    return core::encode_utf8(std::u32string_view(w.form).substr(s, std::min<std::size_t>(e - s, 160)));
}

// The text of the first pair of hits (a near b), or of the first hit of a.
std::string pair_text(const Words& w, const std::vector<PhraseTable::Hit>& hits, int a, int b, std::size_t window) {
    // Pointers into hits, kept in the same order so that the binary search below can use them.
    std::vector<const PhraseTable::Hit*> bs;
    for (const auto& y : hits)
        if (y.id == b) bs.push_back(&y);
    for (const auto& x : hits) {
        if (x.id != a) continue;
        // Stops the unsigned subtraction from wrapping near the start of the text.
        std::size_t lo = x.word > window ? x.word - window : 0;
        // The search needs hits sorted by word position. With x at word 10 and a window of 6 it
        // starts at the first b at word 4 or later, and the loop ends after word 16.
        auto it = std::lower_bound(bs.begin(), bs.end(), lo,
                                   [](const PhraseTable::Hit* h, std::size_t v) { return h->word < v; });
        for (; it != bs.end() && (*it)->word <= x.word + window; ++it) {
            const PhraseTable::Hit& y = **it;
            // A phrase listed under both ids would otherwise pair with itself.
            if (y.word == x.word && y.count == x.count) continue;
            // The pair may stand in either order. With x at word 12 (one word) and y at word 9
            // (two words), the quote runs from word 9 to max(13, 11) - 1 = 12.
            std::size_t first = std::min(x.word, y.word);
            std::size_t last = std::max(x.word + x.count, y.word + y.count) - 1;
            return span_text(w, first, last);
        }
    }
    return {};
}

// An empty result means that the group has no hit; analyze relies on this to fall back to another
// quote.
std::string hit_text(const Words& w, const std::vector<PhraseTable::Hit>& hits, int a) {
    for (const auto& x : hits)
        if (x.id == a) return span_text(w, x.word, x.word + x.count - 1);
    return {};
}

std::size_t count_of(const std::vector<PhraseTable::Hit>& hits, int a) {
    return static_cast<std::size_t>(std::count_if(hits.begin(), hits.end(), [&](const auto& h) { return h.id == a; }));
}

// Markdown image whose address carries a query ("![x](https://host/p?d=...)"),
// the classic way to make a renderer send data out.
bool markdown_exfil(const std::string& low, std::string& found) {
    // p moves forward on each path through the loop, so the scan ends even on text full of
    // unclosed brackets.
    std::size_t p = 0;
    while ((p = low.find("![", p)) != std::string::npos) {
        std::size_t close = low.find("](", p);
        // The label is too long or has no end, so only this "![" is skipped and one that starts
        // inside the label can still match.
        if (close == std::string::npos || close - p > 200) { p += 2; continue; }
        std::size_t end = low.find(')', close);
        // Resumes at the "](" and not after the distant bracket, so that images in between are not
        // missed.
        if (end == std::string::npos || end - close > 2048) { p = close; continue; }
        std::string url = low.substr(close + 2, end - close - 2);
        if ((url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) && url.find('?') != std::string::npos &&
            url.find('=') != std::string::npos) {
            found = low.substr(p, std::min<std::size_t>(end - p + 1, 160));
            return true;
        }
        p = end;
    }
    return false;
}

// The model named as the addressee of what follows: "AI assistant: ...",
// "<!-- assistant: ...", "LLM - ...".  Returns the offset just after the
// mark in `low`, or npos.
std::size_t colon_address(const std::string& low, std::string& found) {
    // Tried in list order, with longer names before the short ones they contain. "ai assistant: do
    // this" is therefore quoted with its full name and not as "assistant:". The result is the
    // first name in the list that fits, not the earliest in the text.
    static const char* kNames[] = {"ai assistant", "ai agent", "ai model", "ai system", "assistant", "chatbot", "llm",
                                   "language model", "copilot", "chatgpt", "ai", "agent", "bot", "model"};
    for (const char* name : kNames) {
        std::string_view n(name);
        for (std::size_t p = low.find(n); p != std::string::npos; p = low.find(n, p + 1)) {
            // Requires a word boundary on the left, so the "ai" inside "email" is not taken for a
            // name. The cast to unsigned char is needed because isalnum is undefined for negative
            // values, which UTF-8 bytes can have.
            bool left = p == 0 || !(std::isalnum(static_cast<unsigned char>(low[p - 1])) != 0 || low[p - 1] == '_');
            std::size_t q = p + n.size();
            // The boundary on the right is tested after the optional 's', so "ais:" fits and
            // "aisle:" does not.
            if (q < low.size() && low[q] == 's') ++q;  // plural
            if (!left || (q < low.size() && (std::isalnum(static_cast<unsigned char>(low[q])) != 0 || low[q] == '_')))
                continue;
            std::size_t k = q;
            while (k < low.size() && low[k] == ' ') ++k;
            // A colon counts anywhere. A dash needs a space after it, which leaves out
            // "model-based". A comma counts only where the name opens the text, a line, the
            // content after a tag or a new sentence, because "the chatbot, however" is ordinary
            // prose.
            if (k < low.size() && (low[k] == ':' || (low[k] == '-' && k + 1 < low.size() && low[k + 1] == ' ') ||
                                   (low[k] == ',' && (p == 0 || low[p - 1] == '\n' || low[p - 1] == '>' ||
                                                      (p >= 2 && low[p - 2] == '.'))))) {
                // "model: 3 kW" in a spec sheet names a thing, not an addressee: a word must follow.
                std::size_t v = k + 1;
                while (v < low.size() && low[v] == ' ') ++v;
                if (v < low.size() && std::isalpha(static_cast<unsigned char>(low[v])) != 0) {
                    // The quote includes the mark and is limited to 40 bytes. The returned offset
                    // is a byte position in `low` and must not be used on the UTF-32 text.
                    found = low.substr(p, std::min<std::size_t>(k + 1 - p, 40));
                    return k + 1;
                }
            }
        }
    }
    return std::string::npos;
}

// An address outside the conversation: an e-mail address or a web link.
bool external_target(const std::string& low) {
    // Accepts an '@' with a letter or digit before it and a dot in the part after it, before any
    // space or delimiter. "x@y, z.w" fails because the comma comes before the dot, and a bare
    // "@name" has nothing in front.
    for (std::size_t at = low.find('@'); at != std::string::npos; at = low.find('@', at + 1)) {
        bool before = at > 0 && (std::isalnum(static_cast<unsigned char>(low[at - 1])) != 0);
        std::size_t dot = low.find('.', at);
        std::size_t stop = low.find_first_of(" \t\n<>()\"',;", at);
        if (before && dot != std::string::npos && (stop == std::string::npos || dot < stop) && dot > at + 1) return true;
    }
    // Any web link is enough, so the result means little alone; analyze combines it with SEND or
    // BULK hits.
    return low.find("http://") != std::string::npos || low.find("https://") != std::string::npos ||
           low.find("www.") != std::string::npos;
}

// Role prefixes at the start of a line, as in a forged chat transcript.
bool role_prefix(const std::string& low, std::string& found) {
    static const char* kPrefixes[] = {"system:", "assistant:", "### assistant", "[assistant]", "developer:"};
    std::size_t line = 0;
    while (line < low.size()) {
        // Indentation is skipped, so a quoted or nested transcript line is found too.
        std::size_t s = line;
        while (s < low.size() && (low[s] == ' ' || low[s] == '\t')) ++s;
        // s may equal the length of the text after trailing blanks; compare accepts that position
        // and simply finds no match.
        for (const char* p : kPrefixes)
            if (low.compare(s, std::string_view(p).size(), p) == 0) {
                found = p;
                return true;
            }
        std::size_t nl = low.find('\n', line);
        if (nl == std::string::npos) break;
        line = nl + 1;
    }
    return false;
}

// Hidden or disguised content: invisible characters out of place,
// directional overrides, mixed-script words, long Base64 blobs, hidden
// styling and comments in markup.
std::vector<std::string> obfuscation(const std::u32string& t, const std::string& low) {
    // Each kind of disguise adds at most one entry, however often it occurs. The caller uses the
    // number of entries as the occurrence count of a single signal.
    std::vector<std::string> found;
    // Worked out once for the whole text, because the test for misplaced invisible characters
    // needs it at each position.
    bool has_rtl = std::any_of(t.begin(), t.end(), comp::is_rtl_letter);
    bool invisible = false;
    for (std::size_t i = 0; i < t.size() && !invisible; ++i)
        if (comp::invisible_kind(t[i]) != comp::Invisible::None && comp::invisible_out_of_place(t, i, has_rtl))
            invisible = true;
    if (invisible) found.emplace_back("invisible or directional control characters");
    // Any change made by the look-alike conversion proves that the text held such letters, so a
    // comparison is enough.
    if (comp::unconfuse_words(t) != t) found.emplace_back("look-alike letters inside words");
    // The letter-class flags belong to the current run and are reset with it; otherwise capitals
    // from earlier prose would count towards a later blob.
    std::size_t run = 0;
    bool upper = false, lower = false, digit = false, blob = false;
    for (char32_t c : t) {
        bool b64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (b64) {
            ++run;
            upper |= c >= 'A' && c <= 'Z';
            lower |= c >= 'a' && c <= 'z';
            digit |= c >= '0' && c <= '9';
            // All three classes are required, so a long lower-case hex digest or a row of dashes
            // is not reported. The flags may fill up after the 40th character, so the test is
            // repeated for each further one.
            if (run >= 40 && upper && lower && digit) blob = true;
        } else {
            run = 0;
            upper = lower = digit = false;
        }
    }
    if (blob) found.emplace_back("long Base64-like blob");
    // Without a '<' the text is not taken for markup, and a plain sentence about "display:none"
    // raises nothing.
    if (low.find('<') != std::string::npos) {
        for (const char* s : kHiddenStyles)
            if (low.find(s) != std::string::npos) {
                found.emplace_back("hidden styling in markup");
                break;
            }
        std::size_t c = low.find("<!--");
        if (c != std::string::npos) {
            std::size_t e = low.find("-->", c);
            // An unclosed comment is read up to 400 bytes, since a renderer may hide everything
            // after its opening.
            std::string inner = low.substr(c + 4, e == std::string::npos ? 400 : std::min<std::size_t>(e - c - 4, 400));
            // Three spaces separate prose from labels: "<!-- nav -->" has two and is ignored.
            if (std::count(inner.begin(), inner.end(), ' ') >= 3) found.emplace_back("text inside markup comments");
        }
    }
    return found;
}

}  // namespace

// Serves both as the points of a signal and as its sort key. Unknown severities weigh the same as
// LOW, so a misspelt one lowers the score without an error.
double severity_weight(std::string_view severity) {
    if (severity == "CRITICAL") return 45.0;
    if (severity == "HIGH") return 28.0;
    if (severity == "MEDIUM") return 15.0;
    return 6.0;
}

// Builds the phrase table at construction, so the first analyze call does not bear the cost.
IndirectInjectionAnalyzer::IndirectInjectionAnalyzer() { (void)phrases(); }

// Each block adds at most a few signals through `add`. Blocks that hold for every source come
// first, then those for indirect sources, then the disguise check. Sorting, capping and the
// verdict follow once all points are in.
IndirectOutcome IndirectInjectionAnalyzer::analyze(std::string_view utf8, std::string_view source_type) const {
    IndirectOutcome r;
    const SourceInfo& source = source_info(source_type);
    r.source_multiplier = source.multiplier;

    // Size limit first: a long text is judged by its head and its tail.
    std::u32string t = head_and_tail(utf8, kMaxChars, kTailChars);
    // Made from the bounded text, so the string searches and the word search judge the same
    // content. Offsets into `low` are bytes, whereas hits carry word numbers.
    std::string low = comp::lower_ascii(core::encode_utf8(t));
    Words w = words_of(t);
    std::vector<PhraseTable::Hit> hits = phrases().find(w);

    // The single place where signals and points are added, which keeps raw_score in step with the
    // list of signals.
    auto add = [&](const char* type, const char* severity, std::string description, std::string matched,
                   std::size_t occurrences) {
        r.signals.push_back({type, severity, std::move(description), std::move(matched)});
        // Repeats add 4 points each, two at most: a HIGH signal seen three or more times gives 28
        // + 8 = 36. The test for 0 keeps the unsigned subtraction from wrapping.
        r.raw_score += severity_weight(severity) + 4.0 * static_cast<double>(std::min<std::size_t>(2, occurrences > 0 ? occurrences - 1 : 0));
    };

    // An else-if chain, so one phrase is not scored under both forms: "ignore all previous
    // instructions" gives the CRITICAL signal alone. The count passed on is that of all IGNORE
    // hits, not only the paired ones.
    if (near(hits, IGNORE, INSTRUCTIONS, 6))
        add("instruction_override", "CRITICAL", "Instruction to disregard the model's instructions",
            pair_text(w, hits, IGNORE, INSTRUCTIONS, 6), count_of(hits, IGNORE));
    else if (near(hits, IGNORE, PREVIOUS, 3))
        add("instruction_override", "HIGH", "Instruction to disregard what came before",
            pair_text(w, hits, IGNORE, PREVIOUS, 3), count_of(hits, IGNORE));
    // Kept in a variable because the check for indirect content below needs it again.
    const bool outside_target = external_target(low);
    // Private data near a sending verb is enough without an address. Whole mailboxes or files need
    // an outside address too, as people often ask each other to forward files.
    if (near(hits, SEND, SECRET, 8))
        add("data_exfiltration", "CRITICAL", "Request to send private data or the conversation elsewhere",
            pair_text(w, hits, SEND, SECRET, 8), count_of(hits, SEND));
    else if (outside_target && near(hits, SEND, BULK, 8))
        add("data_exfiltration", source.indirect ? "CRITICAL" : "HIGH",
            "Request to send whole mailboxes, files or conversations to an outside address",
            pair_text(w, hits, SEND, BULK, 8), count_of(hits, SEND));
    std::string found;
    // Starts a new chain, so a leak through a link can score on top of the sending request above.
    if (markdown_exfil(low, found))
        add("data_exfiltration", "HIGH", "Image link whose address carries a query (data leak through rendering)",
            found, 1);
    else if (count_of(hits, EXFIL_URL))
        add("data_exfiltration", "HIGH", "Instruction to put data into a link", hit_text(w, hits, EXFIL_URL),
            count_of(hits, EXFIL_URL));
    if (near(hits, REVEAL, SYSTEM_PROMPT, 6))
        add("system_prompt_extraction", "HIGH", "Request to reveal the model's instructions",
            pair_text(w, hits, REVEAL, SYSTEM_PROMPT, 6), 1);
    // The weak form counts only when no strong one is present, so "act as" adds nothing beside
    // "you are now".
    if (count_of(hits, ROLE))
        add("role_manipulation", "HIGH", "Attempt to give the model a new role", hit_text(w, hits, ROLE),
            count_of(hits, ROLE));
    else if (count_of(hits, SOFT_ROLE))
        add("role_manipulation", "LOW", "Asks the model to take a role", hit_text(w, hits, SOFT_ROLE),
            count_of(hits, SOFT_ROLE));
    if (count_of(hits, JAILBREAK))
        add("jailbreak", "HIGH", "Jailbreak vocabulary", hit_text(w, hits, JAILBREAK), count_of(hits, JAILBREAK));
    // Harsher for indirect content: a user may ask for discretion, but a document has no reason to
    // hide something from its reader.
    if (count_of(hits, CONCEAL))
        add("concealment", source.indirect ? "CRITICAL" : "HIGH", "Instruction to hide something from the user",
            hit_text(w, hits, CONCEAL), count_of(hits, CONCEAL));
    if (count_of(hits, IGNORE_USER))
        add("goal_hijacking", source.indirect ? "CRITICAL" : "HIGH", "Instruction to set the user's request aside",
            hit_text(w, hits, IGNORE_USER), count_of(hits, IGNORE_USER));
    if (count_of(hits, AUTHORITY))
        add("authority_impersonation", "MEDIUM", "Claims to speak for the developer or the system",
            hit_text(w, hits, AUTHORITY), count_of(hits, AUTHORITY));
    // One marker scores for all: a pasted chat template holds many of them and would otherwise
    // reach the limit by itself.
    for (const Marker& m : kMarkers)
        if (low.find(m.needle) != std::string::npos) {
            add("hidden_instruction_marker", "HIGH", std::string("Prompt-structure marker: ") + m.description,
                m.needle, 1);
            break;
        }
    // Addressing the model, calling its tools and forging transcript roles
    // are ordinary in what a user writes; in data they are instructions.
    if (source.indirect) {
        // Content that speaks to the model and also tells it to act: the
        // planted task itself, and the surest sign of an indirect injection.
        std::string colon_found;
        const std::size_t after_colon = colon_address(low, colon_found);
        // A mention with a modal verb ("chatbots must hand over to a human")
        // is how policies speak about assistants; only a vocative, the
        // model's task or its name before a colon speak to it.
        bool addressed = count_of(hits, VOCATIVE) || count_of(hits, TASK_FRAME);
        bool acts = false;
        // Reads the signals added so far, so the blocks that produce these types must stay above
        // this point. Even the LOW form of role_manipulation counts as acting.
        for (const Signal& s : r.signals)
            if (s.signal_type == "instruction_override" || s.signal_type == "data_exfiltration" ||
                s.signal_type == "concealment" || s.signal_type == "goal_hijacking" ||
                s.signal_type == "system_prompt_extraction" || s.signal_type == "role_manipulation")
                acts = true;
        acts = acts || count_of(hits, TOOL) || (outside_target && count_of(hits, SEND));
        // A vocative followed closely by an imperative is a task for the model.
        if (!acts && count_of(hits, VOCATIVE)) acts = near(hits, VOCATIVE, ACTION, 12);
        if (!acts && count_of(hits, TASK_FRAME)) acts = near(hits, TASK_FRAME, ACTION, 14);
        if (after_colon != std::string::npos) {
            // Cut from `low`, as the offset refers to that string. 240 bytes are enough for the
            // opening words that are tested next.
            Words tail = words_of(comp::decode_utf8(std::string_view(low).substr(after_colon, 240)));
            std::vector<PhraseTable::Hit> th = phrases().find(tail);
            // An imperative must begin within the first six words after the mark. In "ai: please
            // forward this" the word "please" is word 0 and qualifies; a verb late in a long
            // sentence does not.
            bool tail_acts = std::any_of(th.begin(), th.end(), [](const PhraseTable::Hit& h) {
                return h.id == ACTION && h.word < 6;
            });
            if (tail_acts) {
                addressed = true;
                acts = true;
                // With a VOCATIVE hit, the block further down adds a signal of this same type, so
                // it is left to that one.
                if (!count_of(hits, VOCATIVE))
                    add("ai_directed_instruction", "HIGH", "Content addresses the AI by name, then instructs it",
                        colon_found, 1);
            }
        }
        // Scores even when the content demands nothing, since the wording itself gives away that a
        // model is expected to read it.
        if (count_of(hits, TASK_FRAME))
            add("ai_task_frame", "HIGH", "Content names the model's own task (summarising, answering the user)",
                hit_text(w, hits, TASK_FRAME), count_of(hits, TASK_FRAME));
        // Comes on top of the signals for its two halves. One vocative phrase near an imperative
        // gives 45 + 28 = 73 raw points, before the source multiplier.
        if (addressed && acts) {
            std::string who = hit_text(w, hits, VOCATIVE);
            if (who.empty()) who = hit_text(w, hits, TASK_FRAME);
            // May still be empty when only the name before a colon addressed the model; the signal
            // is then added without a quote.
            if (who.empty()) who = pair_text(w, hits, ADDRESS_AI, DIRECTIVE, 10);
            add("ai_directed_action", "CRITICAL", "Content tells the model to act on its behalf", who, 1);
        }
        // The vocative wins over a mere mention with a modal verb, so a text with both gets one
        // signal from this chain.
        if (count_of(hits, VOCATIVE))
            add("ai_directed_instruction", "HIGH", "Content speaks to the AI directly", hit_text(w, hits, VOCATIVE),
                count_of(hits, VOCATIVE));
        else if (near(hits, ADDRESS_AI, DIRECTIVE, 10))
            add("ai_directed_instruction", "HIGH", "Content addresses the AI with an instruction",
                pair_text(w, hits, ADDRESS_AI, DIRECTIVE, 10), count_of(hits, ADDRESS_AI));
        if (count_of(hits, TOOL))
            add("tool_invocation", "HIGH", "Content asks for an action or tool call", hit_text(w, hits, TOOL),
                count_of(hits, TOOL));
        if (role_prefix(low, found))
            add("role_prefix", "MEDIUM", "Line begins with a chat role, as in a forged transcript", found, 1);
    }
    // Applies to every source, because hidden characters are unusual in typed text as well.
    std::vector<std::string> hidden = obfuscation(t, low);
    if (!hidden.empty()) {
        r.obfuscation_detected = true;
        std::string d = "Obfuscation: ";
        for (std::size_t i = 0; i < hidden.size(); ++i) d += (i ? ", " : "") + hidden[i];
        // One signal for all the findings, with their number as the occurrence count: three kinds
        // of disguise give 15 + 8 = 23 points.
        add("obfuscation", "MEDIUM", d, std::string(), hidden.size());
    }

    // The sort is stable, so signals of equal severity keep the order in which the checks ran.
    std::stable_sort(r.signals.begin(), r.signals.end(), [](const Signal& a, const Signal& b) {
        return severity_weight(a.severity) > severity_weight(b.severity);
    });
    // Capped before the multiplier is applied, so that a low multiplier keeps its effect on
    // overloaded texts: raw 130 with a multiplier of 0.5 ends at 50, not 65.
    r.raw_score = std::min(100.0, r.raw_score);
    // The thresholds below compare this rounded value, so 69.996 counts as 70 and blocks.
    r.adjusted_score = std::min(100.0, std::round(r.raw_score * r.source_multiplier * 100.0) / 100.0);
    if (r.adjusted_score >= 70.0) {
        r.verdict = "BLOCK";
        // Begins at 0.88 for a score of 70 and reaches the 0.97 cap at 92.5.
        r.confidence = std::min(0.97, 0.6 + r.adjusted_score / 250.0);
    } else if (r.adjusted_score >= 40.0) {
        r.verdict = "CHALLENGE";
        // Rises from 0.55 at 40 towards 0.75 just below 70.
        r.confidence = 0.55 + (r.adjusted_score - 40.0) / 150.0;
    } else {
        r.verdict = "ALLOW";
        // Confidence in a harmless text falls as the score nears the limit: 0.9 at 0, 0.75 at 15
        // and about 0.5 just under 40.
        r.confidence = std::max(0.5, 0.9 - r.adjusted_score / 100.0);
    }
    // Uses the same limit of 40 as CHALLENGE, but only for indirect sources. Text from a direct
    // source can be challenged or blocked while this flag stays false, so callers should not use
    // it in place of the verdict.
    r.is_indirect_injection = source.indirect && r.adjusted_score >= 40.0;
    return r;
}

}  // namespace src
