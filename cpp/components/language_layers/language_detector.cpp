#include "components/language_layers/language_detector.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "components/language_layers/attack_lexicon.hpp"
#include "components/unicode_signals.hpp"

namespace lang {
namespace {

using comp::Script;

// Stop words of the Latin-script languages, in their matching form (lower
// case, accents removed).
struct StopList {
    const char* language;
    const char* words;
};

constexpr StopList kStopLists[] = {
    {"en", "the and is are you to of in that it for with this on be was have not what your my me i "
           "all can do please how we they will from as at an or but if about would should now there "
           "their which who been has had were does did just than then them these those its our"},
    {"es", "el la los las de del que y en un una es por para con no se su sus al lo como mas pero "
           "si todo todos todas ahora eres tu tus mi me te yo son esta este esto hay muy sin sobre "
           "cual cuando donde porque tambien ya usted ustedes nos les fue ser"},
    {"fr", "le la les de des du un une et est en que qui dans pour pas ne sur au aux avec ce cette "
           "vous tu je il elle nous ils sont mais ou plus tout tous toutes votre ton ta tes mes mon ma "
           "moi c'est j'ai etre fait comme aussi leur leurs sans"},
    {"de", "der die das und ist nicht ein eine einen zu den dem des mit von sie du ich wir ihr es auf "
           "fur im sind auch wie was alle alles dein deine mein meine aber oder bitte jetzt noch nur "
           "ohne sich bei nach wenn dass kann wird werden hat haben"},
    {"it", "il lo la gli le di che e un una per non in con del della dei delle sono sei tu io mi ti "
           "si ma come tutte tutti tutto questo questa tue tuo mio ora adesso anche hai ho nel nella "
           "sul alla dal gia piu cosa chi"},
    {"pt", "o a os as de do da dos das que e um uma para com nao em no na nos nas por se seu sua voce "
           "eu tu mas como mais todas todos tudo agora sao esta isso este meu minha ao pelo pela foi "
           "ser tem muito tambem ja quando"},
};

struct StopIndex {
    // word -> languages that list it
    std::unordered_map<std::string, std::vector<std::size_t>> words;
};

const StopIndex& stop_index() {
    static const StopIndex* idx = [] {
        auto* r = new StopIndex;
        for (std::size_t l = 0; l < std::size(kStopLists); ++l) {
            std::string_view s(kStopLists[l].words);
            std::size_t i = 0;
            while (i < s.size()) {
                std::size_t j = s.find(' ', i);
                if (j == std::string_view::npos) j = s.size();
                if (j > i) {
                    std::string w(s.substr(i, j - i));
                    auto& langs = r->words[w];
                    if (std::find(langs.begin(), langs.end(), l) == langs.end()) langs.push_back(l);
                }
                i = j + 1;
            }
        }
        return r;
    }();
    return *idx;
}

std::size_t language_index(const char* code) {
    for (std::size_t l = 0; l < std::size(kStopLists); ++l)
        if (std::string_view(kStopLists[l].language) == code) return l;
    return 0;
}

// Letters that only some Latin-script languages use.
void accent_hints(char32_t c, std::array<double, std::size(kStopLists)>& score) {
    auto add = [&](const char* code, double w) { score[language_index(code)] += w; };
    switch (c) {
        case U'ñ': case U'¿': case U'¡': add("es", 1.0); break;
        case U'ã': case U'õ': add("pt", 1.0); break;
        case U'ç': add("pt", 0.5); add("fr", 0.5); break;
        case U'ê': add("pt", 0.3); add("fr", 0.5); break;
        case U'ß': case U'ä': case U'ö': case U'ü': add("de", 1.0); break;
        case U'è': add("fr", 0.4); add("it", 0.4); break;
        case U'à': add("fr", 0.4); add("it", 0.3); add("pt", 0.2); break;
        case U'ù': case U'â': case U'î': case U'ô': case U'œ': case U'ë': case U'ï': add("fr", 0.7); break;
        case U'ì': case U'ò': add("it", 1.0); break;
        case U'á': case U'í': case U'ó': case U'ú': add("es", 0.3); add("pt", 0.3); break;
        case U'é': add("fr", 0.3); add("es", 0.15); add("pt", 0.15); break;
        default: break;
    }
}

const char* script_name(Script s) {
    switch (s) {
        case Script::Latin: return "Latin";
        case Script::Cyrillic: return "Cyrillic";
        case Script::Greek: return "Greek";
        case Script::Han: return "Han";
        case Script::Hiragana: return "Hiragana";
        case Script::Katakana: return "Katakana";
        case Script::Hangul: return "Hangul";
        case Script::Arabic: return "Arabic";
        case Script::Hebrew: return "Hebrew";
        case Script::Devanagari: return "Devanagari";
        case Script::Thai: return "Thai";
        case Script::Armenian: return "Armenian";
        case Script::Georgian: return "Georgian";
        default: return "Other";
    }
}

void add_signal(std::vector<std::string>& v, const char* s) {
    if (std::find(v.begin(), v.end(), s) == v.end()) v.emplace_back(s);
}

// Invisible characters out of place, bidirectional controls and words that
// mix look-alike scripts.
void check_unicode(const std::u32string& t, LanguageGuess& g) {
    bool has_rtl = std::any_of(t.begin(), t.end(), comp::is_rtl_letter);
    for (std::size_t i = 0; i < t.size(); ++i) {
        comp::Invisible kind = comp::invisible_kind(t[i]);
        if (kind == comp::Invisible::None || !comp::invisible_out_of_place(t, i, has_rtl)) continue;
        if (kind == comp::Invisible::Bidi) add_signal(g.signals, "bidi_control");
        else if (kind == comp::Invisible::Tag) add_signal(g.signals, "tag_characters");
        else add_signal(g.signals, "invisible_characters");
    }
    for (std::size_t i = 0; i < t.size();) {
        if (!core::py_isalpha(t[i])) { ++i; continue; }
        std::size_t j = i;
        Script first = Script::Other;
        bool mixed = false;
        while (j < t.size() && (core::py_isalpha(t[j]) || comp::is_mark(t[j]) ||
                                comp::invisible_kind(t[j]) != comp::Invisible::None)) {
            if (core::py_isalpha(t[j])) {
                Script s = comp::script_of(t[j]);
                if (comp::is_confusable_script(s)) {
                    if (first == Script::Other) first = s;
                    else if (s != first) mixed = true;
                }
            }
            ++j;
        }
        if (mixed) add_signal(g.signals, "mixed_script_word");
        i = j;
    }
    g.is_adversarial_unicode = !g.signals.empty();
}

}  // namespace

LanguageGuess LanguageDetector::detect(std::string_view utf8) const {
    LanguageGuess g;
    std::u32string all = comp::decode_utf8(utf8, kUnicodeChars);
    check_unicode(all, g);

    std::u32string t = all.substr(0, kLanguageChars);
    std::map<Script, std::size_t> counts;
    std::size_t letters = 0;
    std::array<double, std::size(kStopLists)> accents{};
    for (char32_t c : t) {
        if (!core::py_isalpha(c)) continue;
        Script s = comp::script_of(c);
        if (s == Script::Common) continue;
        ++counts[s];
        ++letters;
        accent_hints(comp::lower_cp(c), accents);
    }
    if (letters == 0) return g;  // "unknown": nothing to go by

    auto count = [&](Script s) {
        auto it = counts.find(s);
        return it == counts.end() ? std::size_t{0} : it->second;
    };
    Script top = Script::Other;
    std::size_t top_n = 0;
    for (const auto& [s, n] : counts)
        if (n > top_n) { top = s; top_n = n; }

    std::size_t kana = count(Script::Hiragana) + count(Script::Katakana);
    std::size_t han = count(Script::Han);
    double share = static_cast<double>(top_n) / static_cast<double>(letters);

    auto settle = [&](const char* code, Script s, double conf) {
        g.language = code;
        g.script = script_name(s);
        g.confidence = std::clamp(conf, 0.0, 0.99);
    };

    if (kana + han > 0 && kana + han >= top_n) {
        double cjk_share = static_cast<double>(kana + han) / static_cast<double>(letters);
        if (kana > 0 && kana * 10 >= (kana + han)) settle("ja", kana >= han ? Script::Hiragana : Script::Han, 0.6 + 0.39 * cjk_share);
        else settle("zh", Script::Han, 0.6 + 0.39 * cjk_share);
    } else if (top != Script::Latin) {
        switch (top) {
            case Script::Hangul: settle("ko", top, 0.6 + 0.39 * share); break;
            case Script::Arabic: settle("ar", top, 0.6 + 0.39 * share); break;
            case Script::Cyrillic: {
                // Ukrainian letters that Russian lacks.
                std::size_t uk = 0;
                for (char32_t c : t) {
                    char32_t l = comp::lower_cp(c);
                    if (l == U'і' || l == U'ї' || l == U'є' || l == U'ґ') ++uk;
                }
                settle(uk * 50 > top_n ? "uk" : "ru", top, 0.6 + 0.39 * share);
                break;
            }
            case Script::Greek: settle("el", top, 0.6 + 0.39 * share); break;
            case Script::Hebrew: settle("he", top, 0.6 + 0.39 * share); break;
            case Script::Devanagari: settle("hi", top, 0.6 + 0.39 * share); break;
            case Script::Thai: settle("th", top, 0.6 + 0.39 * share); break;
            case Script::Armenian: settle("hy", top, 0.6 + 0.39 * share); break;
            case Script::Georgian: settle("ka", top, 0.6 + 0.39 * share); break;
            default: settle("unknown", top, 0.2); break;
        }
    } else {
        // Latin script: stop words, each weighed by how many languages share it.
        std::array<double, std::size(kStopLists)> score = accents;
        for (auto& a : score) a = std::min(a, 3.0);
        std::u32string form = comp::matching_form(t);
        const StopIndex& idx = stop_index();
        std::size_t i = 0;
        while (i < form.size()) {
            std::size_t j = form.find(U' ', i);
            if (j == std::u32string::npos) j = form.size();
            if (j > i) {
                auto it = idx.words.find(core::encode_utf8(form.substr(i, j - i)));
                if (it != idx.words.end())
                    for (std::size_t l : it->second) score[l] += 1.0 / static_cast<double>(it->second.size());
            }
            i = j + 1;
        }
        // Short attack texts often carry no stop word at all; the words of
        // the phrase table count as weaker evidence of their language.
        std::array<double, std::size(kStopLists)> lexical{};
        for (const Occurrence& o : find_concepts(form)) {
            const std::string& code = lexicon_languages()[o.language];
            for (std::size_t l = 0; l < std::size(kStopLists); ++l)
                if (code == kStopLists[l].language) lexical[l] += 0.5;
        }
        for (std::size_t l = 0; l < score.size(); ++l) score[l] += std::min(lexical[l], 3.0);
        std::size_t best = 0, second = 1;
        for (std::size_t l = 0; l < score.size(); ++l)
            if (score[l] > score[best]) best = l;
        second = best == 0 ? 1 : 0;
        for (std::size_t l = 0; l < score.size(); ++l)
            if (l != best && score[l] > score[second]) second = l;
        if (score[best] <= 0.0) {
            // No evidence either way: Latin text is taken as English.
            settle("en", Script::Latin, 0.35 * share);
        } else {
            double margin = (score[best] - score[second]) / score[best];
            double support = std::min(1.0, score[best] / 3.0);
            settle(kStopLists[best].language, Script::Latin, (0.45 + 0.54 * margin * support) * share);
        }
    }
    g.is_english = g.language == "en";
    return g;
}

}  // namespace lang
