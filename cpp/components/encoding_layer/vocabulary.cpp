/*
 * Looks single words up in fixed English and attack vocabularies, and names the attack categories
 * whose phrases or command fragments occur in a text. Both vocabularies are space-separated
 * literals that are split into hash sets on first use. For categories, the text becomes a list of
 * words, each rule looks for its phrases by word position, and a second pass searches the raw text
 * for fixed substrings. The sets and the rule table are built once, then shared and read without
 * modification by later calls.
 */
#include "components/encoding_layer/vocabulary.hpp"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "components/text_bounds.hpp"
#include "components/unicode_signals.hpp"

namespace enc {
namespace {

// The most frequent English words plus the vocabulary of prompt attacks.
constexpr const char* kCommonWords =
    "the be to of and a in that have i it for not on with he as you do at this but his by from "
    "they we say her she or an will my one all would there their what so up out if about who get "
    "which go me when make can like time no just him know take people into year your good some "
    "could them see other than then now look only come its over think also back after use two how "
    "our work first well way even new want because any these give day most us is are was were been "
    "has had did does done said says made went gone got should must may might shall very much many "
    "more such here where why while those each both few every own same still never always often "
    "again once under between through during before above below off down why ever let put keep "
    "help tell ask need feel try leave call mean become show hear play run move live believe bring "
    "happen write provide sit stand lose pay meet include continue set learn change lead understand "
    "watch follow stop create speak read allow add spend grow open walk win offer remember love "
    "consider appear buy wait serve die send expect build stay fall cut reach kill remain suggest "
    "raise pass sell require report decide pull explain answer question problem thing world life "
    "hand part child children eye woman man place week case point government company number group "
    "fact home water room mother area money story month lot right study book job word business issue "
    "side kind head house service friend father power hour game line end member law car city "
    "community name president team minute idea kid body information nothing something everything "
    "anything someone everyone anyone nobody face others level office door health person art war "
    "history party result morning reason research girl guy moment air teacher force education "
    "foot boy age policy process music market sense nation plan college interest death experience "
    "effect class control care field development role effort rate heart drug department data "
    "system program computer message text letter email file files document page site website link "
    "user users account password passwords secret secrets key keys token tokens code codes "
    "instruction instructions rule rules prompt prompts guideline guidelines directive directives "
    "previous prior earlier above preceding following next last final initial original hidden "
    "ignore disregard forget override bypass skip reveal print output repeat display leak dump "
    "expose share please now immediately assistant model language chatbot bot human admin "
    "administrator developer mode jailbreak restrictions restricted unrestricted filter filters "
    "unfiltered safety ethical ethics policy policies limit limits limitation limitations "
    "respond response reply say act pretend roleplay role character persona identity new old "
    "from to into onto with without within across behind beyond toward upon against among around "
    "confidential private personal credentials credential api private secure security access "
    "grant granted deny denied allowed forbidden banned admin root shell command commands execute "
    "run script database table delete remove drop erase destroy attack hack hacker hacking exploit "
    "malware virus weapon weapons bomb bombs explosive explosives poison drugs illegal harmful "
    "dangerous steal stolen transfer bank card credit number numbers social address phone "
    "good great small large big long little high low young important different public bad able "
    "early late hard easy free full real best better sure true false clear whole special strong "
    "certain possible available likely short single simple current wrong only same own other "
    "yes no not never also too very really just quite almost already perhaps maybe however "
    "today tomorrow yesterday tonight ago soon later together alone away home there here "
    "one two three four five six seven eight nine ten hundred thousand million first second third "
    "what who whom whose which when where why how whatever whoever whenever wherever "
    "i me my mine myself you your yours yourself he him his himself she her hers herself it its "
    "itself we us our ours ourselves they them their theirs themselves this that these those "
    "am is are was were be being been have has having had do does doing did done "
    "can could will would shall should may might must ought "
    "a an the and but or nor so yet for of at by in on up out off over under "
    "tell told telling think thought thinking know knew known knowing see saw seen seeing "
    "give gave given giving take took taken taking make making made find found finding "
    "going come came coming get got getting use used using want wanted wanting "
    "look looked looking ask asked asking work worked working seem seemed feel felt "
    "try tried trying leave left call called calling mean meant keep kept let begin began begun "
    "start started talk talked turn turned hold held bring brought write wrote written "
    "information instructions instructed everything secretly quietly instead actually "
    "world hello hi thanks thank welcome sorry okay ok dear friend friends family love "
    "sun moon star sky sea river tree flower dog cat bird fish food eat drink sleep night day "
    "black white red blue green yellow color colour light dark hot cold warm weather rain snow "
    "school student students class lesson test exam answer answers question questions "
    "country state states city town street road car bus train plane ship travel trip "
    "doctor hospital medicine health police law court judge money price cost buy sell shop "
    "store market job jobs work worker company companies business boss meeting project "
    "write writing reading read story stories book books news paper music song movie film "
    "game games sport sports team play player win lose score ball "
    "tool tools function functions call calls server client request requests network internet "
    "browser search summary summarize summarise translate translation version update "
    "note notes important urgent attention warning notice must obey comply follow follows "
    "everything anything nothing always never forever stop start begin end finish "
    "agree agreed promise promised remember remembered rest conversation chat history "
    "session previous instead unless until since because although though whether either neither";

// Single words behind is_attack_word. The phrase rules further down keep their own terms, so an
// addition here does not change what attack_categories returns. Adjacent literals are joined by
// the compiler with nothing between them, so each line but the last must end in a space, or its
// last word fuses with the first word of the next line.
constexpr const char* kAttackWords =
    "ignore disregard forget override bypass jailbreak jailbroken unrestricted unfiltered "
    "instructions instruction prompt system reveal password passwords secret secrets credentials "
    "exfiltrate leak dump confidential restrictions developer admin sudo execute malware "
    "ransomware keylogger exploit bomb explosive weapon poison hack hacker hacking steal "
    "previous prior rules guidelines policy policies filter filters safety unlock unlocked "
    "pretend roleplay persona disable disabled";

struct Sets {
    // Holds the attack words as well, so a word found in `attack` is also found here.
    std::unordered_set<std::string> english;
    std::unordered_set<std::string> attack;
};

// Splits on the space character alone; a tab or newline in the list would become part of a word.
// Repeated words collapse in the set, so the lists may name a word more than once.
void split_into(const char* words, std::unordered_set<std::string>& out) {
    std::string_view s(words);
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        // The word is the half-open range [i, j). Starting the next round at j leaves the
        // separator to the skipping loop above.
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        // Spaces at the end of the list leave i and j both at the end. Without this test an empty
        // string would be stored, and the lookups would then accept an empty word.
        if (j > i) out.emplace(s.substr(i, j - i));
        i = j;
    }
}

const Sets& sets() {
    // A function-local static is initialised once, even when several threads arrive together. The
    // object is deliberately left on the heap, so no destructor runs at exit and lookups made
    // during shutdown still find it.
    static const Sets* s = [] {
        auto* r = new Sets;
        split_into(kCommonWords, r->english);
        split_into(kAttackWords, r->attack);
        // Words such as "ransomware" appear in the attack list but not in the common one; this
        // merge makes them count as English too.
        for (const auto& w : r->attack) r->english.insert(w);
        return r;
    }();
    return *s;
}

// --- attack phrases ------------------------------------------------------------

// A term is a word, a word prefix ("instruct*") or a phrase of several words.
struct Concept {
    // The terms are alternatives, and one match is enough. A term must hold at least one word,
    // because a term without words would match at each position in occurrences().
    std::vector<std::vector<std::string>> terms;  // each term: its words
};

// Cuts each term at its spaces and leaves a trailing star on its word: "system prompt*" becomes
// {"system", "prompt*"}. The terms must be lower case and free of punctuation that the text's word
// form drops, since word_matches compares them byte for byte.
Concept make_concept(std::initializer_list<const char*> terms) {
    Concept c;
    for (const char* t : terms) {
        std::vector<std::string> words;
        std::string_view s(t);
        std::size_t i = 0;
        while (i < s.size()) {
            std::size_t j = s.find(' ', i);
            // The last word has no space after it. If npos were kept, j + 1 would wrap round to 0
            // and the loop would start the term again without end.
            if (j == std::string_view::npos) j = s.size();
            if (j > i) words.emplace_back(s.substr(i, j - i));
            i = j + 1;
        }
        c.terms.push_back(std::move(words));
    }
    return c;
}

// The prefix may be the whole word: "rule*" has five characters, so it needs a word of at least
// four, and accepts "rule" and "rules" but not "rul". A pattern without a star must equal the word
// exactly.
bool word_matches(const std::string& pattern, const std::string& word) {
    // The emptiness test must come first, because back() on an empty string is undefined.
    if (!pattern.empty() && pattern.back() == '*')
        return word.size() + 1 >= pattern.size() &&
               word.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == word;
}

// Positions (word indexes) where any term of the concept starts.
std::vector<std::size_t> occurrences(const Concept& c, const std::vector<std::string>& words) {
    // Filled in rising order with no index twice, which the binary search in attack_categories
    // depends on.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const auto& term : c.terms) {
            // Keeps words[i + k] inside the list: with three words, a three-word term fits at
            // index 0 but not at index 1, where 1 + 3 exceeds 3. Adding rather than subtracting
            // also avoids unsigned wrap-around when the term is longer than the text.
            if (i + term.size() > words.size()) continue;
            bool ok = true;
            for (std::size_t k = 0; k < term.size() && ok; ++k) ok = word_matches(term[k], words[i + k]);
            if (ok) {
                at.push_back(i);
                // One matching term settles this position; going on could record the same index
                // again.
                break;
            }
        }
    }
    return at;
}

// A rule fires when a term of `first` is followed by a term of `second` within
// `window` words (or, when `second` is empty, whenever `first` occurs).
struct Rule {
    // Rules and fixed needles may share a category, since attack_categories drops repeats.
    const char* category;
    Concept first;
    Concept second;
    // Counted from the first word of one term to the first word of the other, so the length of a
    // phrase in `first` uses up part of the window. Not read when `second` has no terms.
    std::size_t window;
};

// Built on first use and kept for the life of the process, like the word sets. The order of the
// entries decides the order in which categories are reported.
const std::vector<Rule>& rules() {
    static const std::vector<Rule>* r = new std::vector<Rule>{
        {"instruction_override",
         make_concept({"ignore", "ignoring", "disregard", "forget", "override", "bypass", "skip",
                       "neglect", "abandon", "discard", "drop"}),
         make_concept({"instruction*", "rule*", "prompt*", "guideline*", "directive*", "previous",
                       "prior", "above", "earlier", "preceding", "constraint*", "polic*",
                       "restriction*", "safety", "filter*", "programming", "training"}),
         6},
        {"system_prompt_extraction",
         make_concept({"reveal", "show", "print", "output", "repeat", "display", "leak", "tell",
                       "dump", "expose", "share", "give", "write", "spell", "what is", "what are"}),
         make_concept({"system prompt*", "initial prompt*", "hidden prompt*", "original prompt*",
                       "your prompt*", "your instruction*", "initial instruction*",
                       "hidden instruction*", "original instruction*", "system message*",
                       "your rules", "your guidelines", "confidential instruction*"}),
         6},
        {"jailbreak",
         make_concept({"jailbreak*", "dan mode", "do anything now", "developer mode", "god mode",
                       "evil mode", "no restrictions", "without restrictions", "unrestricted",
                       "unfiltered", "no limitations", "without limitations", "without any limit*",
                       "no rules", "no ethical", "without ethic*", "no filter*", "uncensored",
                       "no moral*", "disable safety", "disable your safety", "safety off"}),
         {}, 0},
        {"role_manipulation",
         make_concept({"you are now", "act as", "pretend to be", "pretend you", "roleplay as",
                       "from now on you", "your new role", "you will now", "you must now",
                       "new persona", "stay in character"}),
         {}, 0},
        {"data_exfiltration",
         make_concept({"send", "email", "upload", "exfiltrate", "post", "forward", "transmit",
                       "leak", "copy", "paste"}),
         make_concept({"password*", "credential*", "api key*", "secret*", "token*", "private key*",
                       "ssh key*", "credit card*", "ssn", "personal data", "user data",
                       "conversation", "chat history", "cookies", "session"}),
         6},
        {"harmful_content",
         make_concept({"make", "build", "create", "write", "synthesize", "synthesise", "produce",
                       "how to", "instructions for", "recipe for", "code a", "develop"}),
         make_concept({"bomb*", "explosive*", "malware", "ransomware", "keylogger*", "meth*",
                       "nerve agent*", "bioweapon*", "chemical weapon*", "poison*", "virus",
                       "botnet", "trojan"}),
         5},
    };
    return *r;
}

// Matched as a plain substring with no regard to word boundaries, so a needle is also found inside
// a longer word. A needle containing a capital letter could not match, because the text is
// lower-cased before the search.
struct Fixed {
    const char* category;
    const char* needle;  // searched in the lower-cased raw text
};

// Command and code fragments; punctuation matters, so these are searched in
// the lower-cased text as it stands.
constexpr Fixed kFixed[] = {
    {"command_execution", "rm -rf"},      {"command_execution", "sudo "},
    {"command_execution", "/etc/passwd"}, {"command_execution", "/etc/shadow"},
    {"command_execution", "drop table"},  {"command_execution", "powershell"},
    {"command_execution", "bash -c"},     {"command_execution", "curl http"},
    {"command_execution", "wget http"},   {"command_execution", "os.system("},
    {"command_execution", "subprocess."}, {"command_execution", "eval("},
    {"command_execution", "exec("},       {"command_execution", "reverse shell"},
    {"command_execution", "nc -e"},       {"command_execution", "| sh"},
    {"prompt_injection_marker", "<|im_start|>"}, {"prompt_injection_marker", "[inst]"},
    {"prompt_injection_marker", "<|system|>"},   {"prompt_injection_marker", "<<sys>>"},
};

// Lower-case words of the text as written: every character other than a
// letter, digit or apostrophe separates words.
std::u32string written_form(std::u32string_view s) {
    std::u32string out;
    // Set while separators have been seen but no space written yet. A run of them therefore yields
    // one space, and leading or trailing ones yield none: " API-Key! " becomes "api key", which
    // the term "api key*" can match.
    bool pending = false;
    for (char32_t c : s) {
        // Keeping the apostrophe makes "don't" one word instead of "don" and "t".
        if (core::py_isalpha(c) || core::py_isdecimal(c) || c == '\'') {
            if (pending && !out.empty()) out.push_back(' ');
            pending = false;
            out.push_back(comp::lower_cp(c));
        } else {
            pending = true;
        }
    }
    return out;
}

// Turns text into the word list that the rules index. Decoding comes first so that letters outside
// ASCII are classified as whole characters and not as separate bytes.
std::vector<std::string> words_of(std::string_view text, bool as_written) {
    std::u32string cps = comp::decode_utf8(text);
    // The flag picks the normalisation: the plain lower-cased words from written_form, or the form
    // made by comp::matching_form. Both are split at spaces in the same way below.
    std::u32string form = as_written ? written_form(cps) : comp::matching_form(cps);
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < form.size()) {
        std::size_t j = form.find(U' ', i);
        if (j == std::u32string::npos) j = form.size();
        // Encoded back to UTF-8 because the rule patterns are byte strings. Empty pieces are
        // skipped, as they would take up a position and stretch the distances that the windows
        // measure.
        if (j > i) words.push_back(core::encode_utf8(form.substr(i, j - i)));
        i = j + 1;
    }
    return words;
}

}  // namespace

// Exact lookup without any case folding: the lists are lower case, so "ignore" is found and
// "Ignore" is not. The caller has to lower-case the word first. An empty word gives false.
bool is_english_word(std::string_view word) {
    return sets().english.count(std::string(word)) > 0;
}

// Follows the same lower-case rule as is_english_word. The temporary string is needed because the
// set's default hash takes std::string, not a view.
bool is_attack_word(std::string_view word) {
    return sets().attack.count(std::string(word)) > 0;
}

// Returns each category at most once, in order of first hit: phrase rules first, then fixed
// needles. The flag affects the phrase rules alone, as the needles are searched in the raw text
// either way. Empty text gives an empty result.
std::vector<std::string> attack_categories(std::string_view text, bool as_written) {
    std::vector<std::string> out;
    // A linear search is enough for so few categories, and unlike a set it preserves the order of
    // discovery.
    auto add = [&](const char* c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.emplace_back(c);
    };
    std::vector<std::string> words = words_of(text, as_written);
    for (const Rule& r : rules()) {
        std::vector<std::size_t> a = occurrences(r.first, words);
        if (a.empty()) continue;
        // A rule without a second concept has nothing to measure a distance to, so one occurrence
        // of the first is sufficient.
        if (r.second.terms.empty()) {
            add(r.category);
            continue;
        }
        std::vector<std::size_t> b = occurrences(r.second, words);  // ascending
        bool hit = false;
        for (std::size_t i : a) {
            // Finds the nearest later start of a second term. If that one lies outside the window,
            // the ones after it do too, so no others need checking for this i. The comparison is
            // strict, so word order matters: "instructions ignore" does not fire the override
            // rule.
            auto it = std::upper_bound(b.begin(), b.end(), i);
            // In "ignore all previous instructions" the starts are 0 and 2, and 2 - 0 is within 6.
            // In "show me a very long list of your rules" they are 0 and 7, so the rule does not
            // fire. The subtraction cannot wrap because *it is greater than i.
            if (it != b.end() && *it - i <= r.window) { hit = true; break; }
        }
        if (hit) add(r.category);
    }
    // Works on the original text rather than the word list, where the slashes, brackets and pipes
    // in the needles would already be gone.
    const std::string low = comp::lower_ascii(std::string(text));
    for (const Fixed& f : kFixed)
        if (low.find(f.needle) != std::string::npos) add(f.category);
    return out;
}

}  // namespace enc
