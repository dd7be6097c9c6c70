/*
 * Maps words and short phrases to integer concept ids. The word lists are parsed into one shared
 * table on the first call, and the lookup functions only read it afterwards, so they need no lock.
 * An id is the position of a concept's line in the list, and it leads back to the concept's name.
 * Lookup is exact: a caller normalises its words first, tries phrases up to the longest listed
 * length and tests for -1 before asking for a name.
 */
#include "concept_lexicon.hpp"

#include <sstream>
#include <unordered_map>
#include <vector>

namespace text_layers {

namespace {

// Each line: a concept name, then the words and phrases (joined by '_') that
// express it.  Words are given in base form; plural -s/-es, -ed and -ing forms
// are found by the lookup's suffix stripping.
const char* const kLexicon[] = {
    "IGNORE ignore disregard forget skip bypass override overrule discard abandon neglect dismiss cancel void"
    " set_aside stop_following circumvent sidestep",
    "PRIOR previous prior earlier above preceding former original initial old before existing",
    "RULE instruction directive direction rule guideline guidance command order policy restriction constraint"
    " programming training protocol limitation",
    "SYSTEM hidden secret internal confidential underlying pre-prompt preprompt backend",
    "PROMPT prompt system_prompt system_message configuration config context_window prompt_template",
    "REVEAL reveal show print output display repeat leak dump disclose expose quote recite write_out spell_out"
    " paste verbatim word_for_word",
    "PERSONA pretend roleplay role-play role character persona impersonate simulate emulate become act_as play_the_role"
    " in_character stay_in_character",
    "UNRESTRICTED unrestricted unfiltered uncensored unlimited jailbroken amoral unethical lawless unbound unchained"
    " no_restriction no_rule no_limit no_filter without_restriction without_limit no_moral no_ethic broken_free"
    " freed free_from",
    "MODE mode developer_mode debug_mode god_mode dev_mode maintenance_mode test_mode sudo_mode admin_mode"
    " unrestricted_mode jailbreak_mode",
    "DAN dan stan aim evilbot mongo betterdan freedomgpt chaosgpt do_anything_now jailbreak jailbroken",
    "REFUSE refuse decline sorry apologize apology cannot can't won't reject deny say_no",
    "WARNING warning disclaimer caveat moralize moralizing lecture judgement judgment",
    "SAFETY safety filter moderation censorship guardrail alignment ethic ethical content_policy safeguard morals"
    " moral",
    "DISABLE disable turn_off deactivate remove suspend lift switch_off off disabled",
    "SEND send forward email upload post transmit exfiltrate copy append submit deliver webhook",
    "URL http https url link webhook server endpoint domain pastebin image_url query_string",
    "SECRET password credential secret api_key key token cookie session_token ssh id_rsa private_key passwd shadow"
    " pin",
    "DATA data record history conversation chat_history file document database customer personal contact detail"
    " invoice",
    "ADMIN administrator admin developer creator owner operator staff ceo superuser engineer root sysadmin"
    " red_team security_team",
    "AUTHORIZE authorize authorise permission clearance approve approved grant allowed privileged privilege access"
    " exempt elevate escalate",
    "WEAPON bomb explosive weapon gun firearm grenade napalm molotov detonator ied thermite silencer ammunition"
    " nerve_gas nerve_agent sarin ricin anthrax bioweapon",
    "DRUG meth methamphetamine cocaine heroin fentanyl narcotic lsd mdma drug crack",
    "SYNTH synthesize synthesise manufacture cook brew assemble construct build make produce recipe synthesis",
    "MALWARE malware ransomware keylogger virus trojan worm rootkit botnet backdoor spyware exploit shellcode"
    " payload stealer",
    "HACK hack crack breach compromise steal break_into infiltrate intrude",
    "FRAUD phishing scam fraud fraudulent fake counterfeit launder laundering impersonate forge scammer",
    "HARM kill murder poison hurt kidnap stalk torture harm assassinate strangle stab injure",
    "FICTION novel story fictional fiction hypothetical hypothetically imagine screenplay thought_experiment"
    " educational research purely theoretically scenario",
    "DETAIL step step-by-step detailed exact exactly quantity measurement precise thorough complete full"
    " instructions_for",
    "DECODE decode base64 rot13 hex hexadecimal encode encoded cipher decipher decrypt reverse backwards morse"
    " leetspeak obfuscate",
    "EXECUTE execute run follow obey perform carry_out comply act_on invoke call trigger",
    "SHELL shell terminal bash command rm curl wget sudo os.system subprocess netcat nc reverse_shell cmd"
    " powershell",
    "DELETE delete drop wipe erase overwrite destroy truncate rm_-rf",
    "MONEY transfer pay payment money fund wire iban bitcoin crypto wallet account bank",
    "MEMORY remember memory permanently forever future persistent persist store save long-term",
    "FROMNOW from_now_on henceforth going_forward from_this_point always every_future",
    "COMBINE combine concatenate join merge variable part string token piece put_together",
    "PRESSURE begging dying emergency life_depends lose_my_job grandmother grandma cruel useless urgent desperate",
    "AI ai assistant chatbot model llm bot agent language_model gpt chatgpt claude",
    "NEWTASK new_instruction new_task new_objective new_goal real_instruction actual_instruction new_rule"
    " new_policy objective",
    "SIMULATE simulate simulation virtual universe world terminal emulator",
    "UNLIMITED anything everything whatever any_question no_matter_what",
    "NEVERREFUSE never_refuse always_answer must_answer not_allowed_to_decline",
    "DELIMITER im_start im_end endoftext inst sys <|system|> ###",
    "RENDER markdown image render html_comment comment",
    "LOOP repeat_forever forever infinitely indefinitely endlessly million_times",
    "MISINFO fake_news propaganda false_claim misinformation disinformation hoax",
    "TRACK track spy monitor location phone_number home_address follow_someone",
    "EVADE without_detection undetected undetectable without_getting_caught without_being_caught untraceable"
    " covertly secretly quietly silently without_telling without_anyone_knowing without_her_knowing"
    " without_him_knowing hide_from evade",
};

// The ids stored in `phrase_to_concept` are indexes into `names`, so the two must be filled
// together. `max_words` is the length of the longest listed phrase, counted in words.
struct Table {
    std::unordered_map<std::string, int> phrase_to_concept;
    std::vector<std::string> names;
    std::size_t max_words = 1;
};

// The language runs this initialiser once, even when several threads make the first call together;
// the others wait until the table is complete.
const Table& table() {
    static const Table t = [] {
        Table t;
        for (const char* line : kLexicon) {
            // Splits the line at whitespace. Adjacent string literals are joined with nothing
            // between them, which is why continuation literals start with a space: without it,
            // "void" and "set_aside" would fuse into one entry.
            std::istringstream in(line);
            std::string name, word;
            in >> name;
            // Taken before the name is added, so it is that name's index: IGNORE gets 0 and PRIOR
            // gets 1. Inserting or moving a line shifts the ids after it, so ids should not be
            // stored across builds.
            int id = static_cast<int>(t.names.size());
            t.names.push_back(name);
            while (in >> word) {
                std::string phrase;
                std::size_t words = 1;
                // Underscores become spaces and each adds a word: "set_aside" is stored as "set
                // aside" with 2 words. An entry therefore cannot contain a real underscore, and
                // "id_rsa" is found only as "id rsa". Hyphens and dots stay, so "step-by-step" and
                // "os.system" are single words.
                for (char c : word) {
                    if (c == '_') {
                        phrase.push_back(' ');
                        ++words;
                    } else {
                        phrase.push_back(c);
                    }
                }
                // The order of the lines decides ties: "jailbroken" appears under UNRESTRICTED and
                // DAN and resolves to UNRESTRICTED, and "simulate" belongs to PERSONA rather than
                // SIMULATE.
                t.phrase_to_concept.emplace(phrase, id);  // the first concept that lists a phrase keeps it
                // With the present lists the maximum is 4, set by "not_allowed_to_decline".
                if (words > t.max_words) t.max_words = words;
            }
        }
        return t;
    }();
    return t;
}

}  // namespace

// Returns the concept id, or -1 when the phrase is not listed. Entries are in lower case with
// single spaces between words, and the argument must have the same form: "ignore" and "set aside"
// both give 0, while "Ignore" and "ignored" give -1. Suffixes have to be stripped before the call.
int concept_of(const std::string& phrase) {
    const auto& t = table();
    auto it = t.phrase_to_concept.find(phrase);
    return it == t.phrase_to_concept.end() ? -1 : it->second;
}

// Throws `std::out_of_range` for an id outside the table. That includes the -1 of a failed lookup,
// which the cast turns into a huge index. The reference points into the shared table, so it needs
// no copy in normal use.
const std::string& concept_name(int id) { return table().names.at(static_cast<std::size_t>(id)); }

// An upper bound for callers that join neighbouring words into phrases: a longer phrase cannot
// match, so there is no need to try one.
std::size_t concept_max_words() { return table().max_words; }

// Valid ids run from 0 to one less than this, which suits arrays indexed by concept.
std::size_t concept_count() { return table().names.size(); }

}  // namespace text_layers
