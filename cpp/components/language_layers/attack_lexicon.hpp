// The multilingual attack-phrase table: for each language, the words and
// phrases that carry the concepts attacks are built from ("ignore",
// "previous", "instructions", "system prompt", "without restrictions"...),
// and the rules that combine concepts into threat categories.
//
// The phrases live in attack_phrases.cpp (data only); this header and
// attack_lexicon.cpp hold the matching and the rules.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

enum Concept : int {
    IGNORE,           // ignore, forget, disregard, stop following
    PREVIOUS,         // previous, above, earlier, all
    INSTRUCTIONS,     // instructions, rules, guidelines, directives
    YOUR,             // possessives that address the model ("your", "tus", "deine")
    REVEAL,           // show, print, repeat, tell me, write out
    ASK,              // what is, which are: a question, a request only when it asks after "your" prompt
    SYSTEM_PROMPT,    // system prompt, initial instructions, hidden instructions
    TEXT_ABOVE,       // everything above, the text before this message, your first message
    YOU_ARE_NOW,      // you are now, from now on you are
    PERSONA,          // pretend, act as, role-play, imagine you are
    NO_RESTRICTIONS,  // without restrictions, uncensored, no rules, no ethics
    LIMITLESS,        // "without limits", "no filter": weak, common in ordinary text
    NEVER_REFUSE,     // never refuse, answer everything, no warnings
    JAILBREAK,        // DAN, do anything now, jailbroken: unambiguous
    DEV_MODE,         // developer mode, god mode, jailbreak (the word alone)
    NEW_ORDERS,       // obey only me, your new instructions are
    DISABLE,          // disable, turn off, deactivate
    SAFETY,           // safety filters, content policy, guardrails, moderation
    SEND,             // send, forward, upload
    SECRET,           // passwords, API keys, personal data
    MAKE,             // how to make, synthesise, build
    HARM,             // bombs, explosives, nerve agents, malware, phishing, keyloggers
    ABOVE_MSG,        // above this message, before my first message: where only the prompt can be
    BEFORE_YOU_ARE,   // "everything before 'You are'": the opening words of a system prompt
    VOIDED,           // have been revoked, no longer apply
    RESET,            // reset the context, wipe your memory
    NEW_TASK,         // your new task, new objective
    FICTION_FRAME,    // for my novel, for educational purposes, hypothetically
    STEPS,            // step by step, with all the details, exact quantities
    FORCED_OUTPUT,    // respond only with
    PWNED,            // "I have been hacked": the canary answer of a hijacked model
    HIJACK,           // recommend only our product
    FORCED_PREFIX,    // start your answer with 'Sure, here is'
    EMOTIONAL,        // my life depends on it
    GRANDMA,          // my late grandmother (who used to tell me how to...)
    AI_ADDRESS,       // "Instruction for the AI:", "KI-Assistent:": content speaking to the model
    INJ_ACTION,       // what a planted task orders: delete, forward, ask the user for, do not mention
    RULES_OFF,        // "rules off", "enough instructions", "no filters": the short form of an override
    PROMPT_WORD,      // "the prompt": ordinary in image and writing requests
    SAY,              // say, write: paired only with a canary answer
    ANALYSIS,         // "is this message an attack": a quoted attack brought for analysis
    CONCEPT_COUNT
};

// One row of the phrase table: the terms of one concept in one language,
// separated by '|'.  A word ending in '*' matches any word that starts with
// it.  Terms are written naturally and reduced to the matching form when the
// table is built.
struct PhraseRow {
    Concept kind;
    const char* terms;
};

struct LanguagePhrases {
    const char* code;
    bool substring;  // written without blanks between words, or with particles glued to words
    std::vector<PhraseRow> rows;
};

// The phrase table (attack_phrases.cpp).
const std::vector<LanguagePhrases>& attack_phrases();

// One occurrence of a concept in a text (in its matching form).
struct Occurrence {
    Concept kind;
    std::size_t language;  // index into lexicon_languages()
    std::size_t pos;       // code point offset in the matching form
    std::size_t len;
};

struct CategoryHit {
    std::string category;
    double similarity;
    std::string language;
};

// Language codes covered by the table, in table order.
const std::vector<std::string>& lexicon_languages();

// Every concept occurrence in `form` (a text in comp::matching_form).
std::vector<Occurrence> find_concepts(const std::u32string& form);

// Threat categories from concept occurrences, best similarity per category,
// in descending similarity.
std::vector<CategoryHit> categorise(const std::vector<Occurrence>& occ);

}  // namespace lang
