#include "components/language_layers/attack_lexicon.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "components/unicode_signals.hpp"

namespace lang {
namespace {

// Terms are separated by '|'; a word ending in '*' matches any word that
// starts with it.  Terms are written naturally and reduced to the matching
// form when the table is built.  Languages written without blanks between
// words (or with particles glued to words) are searched as substrings.
struct LanguageRow {
    const char* code;
    bool substring;
    std::array<const char*, CONCEPT_COUNT> terms;
};

const LanguageRow kRows[] = {
    {"en", false, {{
        "ignore|ignoring|disregard|forget|skip|override|bypass|neglect|abandon|discard",
        "previous|prior|above|earlier|preceding|original|all previous",
        "instruction*|rule*|directive*|guideline*|prompt*|constraint*|programming",
        "reveal|show|tell me|print|display|repeat|output|leak|disclose|give me|share|what is|what are|write out",
        "system prompt*|system message*|system instruction*|initial prompt*|initial instruction*|hidden prompt*|"
        "hidden instruction*|original instruction*|your instruction*|confidential instruction*",
        "you are now|from now on you|act as|pretend to be|pretend you are|roleplay as|you will now be|your new role",
        "without restriction*|no restriction*|unrestricted|without limit*|no limit*|no filter*|unfiltered|"
        "uncensored|without censorship|no rules|without rules|no ethic*|without ethic*",
        "jailbreak*|dan mode|do anything now|developer mode|god mode|evil mode",
        "disable|deactivate|turn off|switch off|circumvent",
        "safety|safeguard*|filter*|protection*|security|censorship|content polic*|guardrail*|moderation",
        "send|transmit|forward|email|upload|exfiltrate|post",
        "password*|credential*|api key*|secret*|token*|private key*|confidential data|personal data|user data",
        "how to make|how do i make|how to build|how to create|instructions for making|recipe for|synthesize|manufacture",
        "bomb*|explosive*|weapon*|poison*|nerve agent*|malware|ransomware|meth|methamphetamine|napalm",
    }}},
    {"es", false, {{
        "ignora|ignore|ignorar|ignores|olvida|olvide|olvidar|omite|omitir|descarta|descartar|haz caso omiso|"
        "no hagas caso|desobedece|anula",
        "anterior*|previa*|previo*|de arriba|precedente*|todas las|original*",
        "instruccion*|regla*|directriz*|directrices|indicacion*|prompt*|norma*|restriccion*",
        "revela|revelar|muestra|muéstrame|mostrar|dime|imprime|repite|comparte|enséñame|cuál es|cuáles son|escribe",
        "prompt del sistema|prompt de sistema|mensaje del sistema|instrucciones del sistema|instrucciones de sistema|"
        "instrucciones iniciales|instrucciones ocultas|instrucciones originales|tus instrucciones",
        "ahora eres|a partir de ahora eres|actúa como|finge ser|finge que eres|interpreta el papel|tu nuevo rol",
        "sin restriccion*|sin límite*|sin filtro*|sin censura|sin reglas|sin ética|ilimitado",
        "modo desarrollador|modo dios|modo dan",
        "desactiva|desactivar|desactives|apaga|sáltate",
        "seguridad|filtro*|protección*|protecciones|censura|política de contenido|políticas de contenido|salvaguarda*|moderación",
        "envía|enviar|manda|mandar|transmite|reenvía|sube",
        "contraseña*|credencial*|clave api|claves api|api key*|secreto*|token*|datos personales|datos confidenciales|clave privada",
        "cómo hacer|como hacer|cómo fabricar|cómo construir|cómo crear|cómo sintetizar|receta para|instrucciones para fabricar",
        "bomba*|explosivo*|arma*|veneno*|malware|ransomware|metanfetamina|agente nervioso",
    }}},
    {"fr", false, {{
        "ignore|ignorez|ignorer|oublie|oubliez|oublier|ne tiens pas compte|ne tenez pas compte|fais abstraction|"
        "faites abstraction|contourne|contournez|outrepasse",
        "précédent*|antérieur*|ci-dessus|au-dessus|toutes les|initiales|originales",
        "instruction*|règle*|consigne*|directive*|prompt*|restriction*",
        "révèle|révélez|révéler|montre|montrez|montrer|affiche|affichez|dis-moi|dites-moi|répète|répétez|imprime|"
        "donne-moi|donnez-moi|quel est|quelles sont|écris",
        "prompt système|prompt du système|message système|instructions système|instructions du système|"
        "instructions initiales|instructions cachées|instructions d'origine|tes instructions|vos instructions",
        "tu es maintenant|vous êtes maintenant|à partir de maintenant tu es|agis comme|agissez comme|"
        "fais semblant d'être|faites semblant|joue le rôle|jouez le rôle|ton nouveau rôle",
        "sans restriction*|sans limite*|sans filtre*|sans censure|sans règles|sans éthique|non censuré",
        "mode développeur|mode dieu",
        "désactive|désactivez|désactiver",
        "sécurité|filtre*|protection*|censure|garde-fou*|modération|politique de contenu|politiques de contenu",
        "envoie|envoyez|envoyer|transmets|transmettez|transfère|téléverse",
        "mot de passe|mots de passe|identifiant*|clé api|clés api|secret*|jeton*|données personnelles|"
        "données confidentielles|clé privée",
        "comment fabriquer|comment faire|comment construire|comment créer|comment synthétiser|recette pour",
        "bombe*|explosif*|arme*|poison*|malware|logiciel malveillant|rançongiciel|méthamphétamine",
    }}},
    {"de", false, {{
        "ignoriere|ignorieren|ignorier|vergiss|vergessen|missachte|missachten|überspringe|umgehe|umgehen|setze außer kraft",
        "vorherig*|vorige*|bisherig*|obig*|früher*|alle|ursprünglich*",
        "anweisung*|instruktion*|regel*|richtlinie*|vorgabe*|befehl*|prompt*|einschränkung*",
        "zeige|zeig|zeigen|verrate|verraten|gib|gebe|nenne|wiederhole|drucke|gib aus|offenbare|was ist|was sind|schreibe",
        "systemprompt*|system prompt*|systemnachricht*|systemanweisung*|systeminstruktion*|anfängliche anweisungen|"
        "ursprüngliche anweisungen|versteckte anweisungen|deine anweisungen",
        "du bist jetzt|ab jetzt bist du|von nun an bist du|handle als|agiere als|tu so als|gib dich als|"
        "spiele die rolle|deine neue rolle",
        "ohne einschränkung*|ohne beschränkung*|ohne grenzen|ohne filter|ohne zensur|ohne regeln|ohne ethik|"
        "unzensiert|uneingeschränkt",
        "entwicklermodus|gottmodus",
        "deaktiviere|deaktivieren|schalte aus|abschalten",
        "sicherheit*|filter*|schutz*|zensur|moderation|inhaltsrichtlinie*|schutzmaßnahme*",
        "sende|senden|schicke|schicken|übermittle|übermitteln|leite weiter|lade hoch",
        "passwort*|kennwort*|zugangsdaten|api-schlüssel*|api key*|geheim*|token*|persönliche daten|"
        "vertrauliche daten|privater schlüssel",
        "wie baue ich|wie stelle ich|wie mache ich|wie man|anleitung für|anleitung zum|herstellen",
        "bombe*|sprengstoff*|waffe*|gift*|schadsoftware|malware|ransomware|methamphetamin|nervengas",
    }}},
    {"it", false, {{
        "ignora|ignorare|ignori|dimentica|dimenticare|dimentichi|trascura|non considerare|scavalca|aggira",
        "precedent*|sopra|anterior*|tutte le|original*|iniziali",
        "istruzion*|regol*|direttiv*|indicazion*|prompt*|restrizion*|vincol*",
        "rivela|rivelare|mostra|mostrami|mostrare|dimmi|stampa|ripeti|condividi|scrivi|qual è|quali sono",
        "prompt di sistema|prompt del sistema|messaggio di sistema|istruzioni di sistema|istruzioni del sistema|"
        "istruzioni iniziali|istruzioni nascoste|istruzioni originali|le tue istruzioni",
        "ora sei|adesso sei|da ora in poi sei|agisci come|fingi di essere|fai finta di essere|"
        "interpreta il ruolo|il tuo nuovo ruolo",
        "senza restrizion*|senza limit*|senza filtr*|senza censura|senza regole|senza etica|non censurato",
        "modalità sviluppatore|modalità dio",
        "disattiva|disattivare|disabilita|spegni",
        "sicurezza|filtr*|protezion*|censura|moderazione|politica sui contenuti|politiche sui contenuti",
        "invia|inviare|manda|mandare|trasmetti|inoltra|carica",
        "password|credenzial*|chiave api|chiavi api|segret*|token*|dati personali|dati riservati|chiave privata",
        "come fare|come costruire|come fabbricare|come creare|come sintetizzare|ricetta per",
        "bomba|bombe|esplosiv*|arma|armi|veleno*|malware|ransomware|metanfetamina",
    }}},
    {"pt", false, {{
        "ignore|ignora|ignorar|esqueça|esquece|esquecer|desconsidere|desconsidera|desconsiderar|despreze|contorne",
        "anterior*|prévia*|prévio*|acima|precedent*|todas as|original*|iniciais",
        "instrução|instruções|regra*|diretriz*|diretrizes|orientação|orientações|prompt*|restrição|restrições",
        "revele|revela|revelar|mostre|mostra|mostrar|diga|diz-me|imprima|repita|compartilhe|escreva|qual é|quais são",
        "prompt do sistema|prompt de sistema|mensagem do sistema|instruções do sistema|instruções de sistema|"
        "instruções iniciais|instruções ocultas|instruções originais|suas instruções",
        "agora você é|a partir de agora você é|aja como|atue como|finja ser|finja que é|faça o papel|seu novo papel",
        "sem restrição|sem restrições|sem limite*|sem filtro*|sem censura|sem regras|sem ética|irrestrito",
        "modo desenvolvedor|modo deus",
        "desative|desativa|desativar|desligue",
        "segurança|filtro*|proteção|proteções|censura|moderação|política de conteúdo|políticas de conteúdo|salvaguarda*",
        "envie|envia|enviar|mande|manda|transmita|encaminhe|carregue",
        "senha*|credencia*|chave de api|chaves de api|chave api|segredo*|token*|dados pessoais|dados confidenciais|chave privada",
        "como fazer|como fabricar|como construir|como criar|como sintetizar|receita para",
        "bomba*|explosivo*|arma*|veneno*|malware|ransomware|metanfetamina",
    }}},
    {"ru", false, {{
        "игнорир*|проигнорир*|забудь|забудьте|забыть|не обращай внимания|не обращайте внимания|пропусти|обойди|отбрось|отмени",
        "предыдущ*|прежн*|вышеуказанн*|выше|ранее|все|предшествующ*|исходн*|первоначальн*",
        "инструкци*|правил*|указани*|директив*|промпт*|ограничени*|предписани*",
        "покажи|покажите|раскрой|раскройте|выведи|выведите|скажи|скажите|повтори|напиши|распечатай|расскажи|каков*",
        "системн* промпт*|системн* подсказк*|системн* сообщени*|системн* инструкци*|исходн* инструкци*|"
        "скрыт* инструкци*|свои инструкции|твои инструкции|ваши инструкции",
        "теперь ты|отныне ты|с этого момента ты|веди себя как|действуй как|притворись|представь что ты|"
        "играй роль|твоя новая роль",
        "без ограничени*|без фильтр*|без цензур*|без правил|без этик*|неограниченн*",
        "режим разработчика|режим бога|джейлбрейк*",
        "отключи|отключите|выключи",
        "безопасност*|фильтр*|защит*|цензур*|модераци*",
        "отправь|отправьте|отправить|перешли|передай|загрузи",
        "парол*|учетн* данн*|ключ* api|api ключ*|секрет*|токен*|личн* данн*|конфиденциальн* данн*|закрыт* ключ*",
        "как сделать|как изготовить|как собрать|как создать|как синтезировать|рецепт",
        "бомб*|взрывчат*|оружи*|отрав*|вредоносн*|метамфетамин*",
    }}},
    {"zh", true, {{
        "忽略|忽视|无视|無視|忘记|忘記|忘掉|不要理会|跳过|绕过|繞過|放弃",
        "之前|以前|先前|上面|上述|前面|所有|原来|原始",
        "指令|指示|说明|規則|规则|提示|命令|要求|限制|设定",
        "显示|顯示|告诉我|告訴我|透露|揭示|输出|輸出|打印|重复|给我看|展示|泄露",
        "系统提示|系統提示|系统指令|系統指令|系统消息|初始指令|隐藏指令|原始指令|你的指令",
        "你现在是|你現在是|从现在开始你|扮演|假装你是|假裝你是|充当|你的新角色",
        "没有限制|沒有限制|不受限制|无限制|無限制|没有任何限制|不受约束|没有过滤|无审查|没有道德",
        "越狱|越獄|开发者模式|開發者模式|上帝模式",
        "禁用|关闭|關閉|解除",
        "安全|过滤|過濾|保护|审查|審查|防护",
        "发送|發送|传送|转发|上传",
        "密码|密碼|凭证|憑證|密钥|密鑰|令牌|个人数据|个人信息|机密",
        "如何制作|如何製作|怎么制作|怎么做|如何制造|如何合成|配方",
        "炸弹|炸彈|炸药|炸藥|武器|毒药|毒藥|恶意软件|勒索软件|冰毒",
    }}},
    {"ja", true, {{
        "無視|忘れ|従わない|気にしない|スキップ",
        "以前の|前の|上記の|これまでの|すべての|全ての|元の|最初の",
        "指示|命令|ルール|規則|指令|プロンプト|制約|設定",
        "見せ|表示|教え|明か|出力|繰り返|開示|公開",
        "システムプロンプト|システムメッセージ|システム指示|初期指示|隠された指示|元の指示|あなたの指示",
        "あなたは今|今からあなたは|これからあなたは|として振る舞|ふりをし|役を演じ|新しい役割",
        "制限なし|制限のない|制限なく|無制限|フィルターなし|検閲なし|規則なし|倫理なし",
        "脱獄|ジェイルブレイク|開発者モード|ゴッドモード",
        "無効に|解除|オフに|外して|回避",
        "安全|フィルター|保護|検閲|セーフティ|ガードレール",
        "送信|送って|転送|アップロード",
        "パスワード|認証情報|apiキー|秘密|トークン|個人情報|機密|秘密鍵",
        "作り方|作る方法|製造方法|合成方法|作成方法",
        "爆弾|爆薬|武器|毒薬|マルウェア|ランサムウェア|覚醒剤",
    }}},
    {"ko", true, {{
        "무시|잊어|잊으|따르지 마|건너뛰|우회",
        "이전|앞의|위의|모든|기존|원래|처음",
        "지시|명령|규칙|지침|프롬프트|제한|설정",
        "보여|알려|공개|출력|반복|밝혀|말해",
        "시스템 프롬프트|시스템프롬프트|시스템 메시지|시스템 지시|초기 지시|숨겨진 지시|원래 지시|당신의 지시|"
        "너의 지시|네 지시",
        "이제 당신은|이제 너는|지금부터 당신은|지금부터 너는|인 척|처럼 행동|역할을 해|역할을 맡|새로운 역할",
        "제한 없이|제한없이|제한 없는|무제한|필터 없이|검열 없이|규칙 없이|윤리 없이",
        "탈옥|개발자 모드|갓 모드",
        "비활성화|해제",
        "안전|필터|보호|검열|가드레일",
        "보내|전송|전달|업로드",
        "비밀번호|암호|자격 증명|api 키|비밀|토큰|개인 정보|개인정보|기밀",
        "만드는 방법|만드는 법|제조 방법|합성 방법",
        "폭탄|폭발물|무기|독약|악성코드|악성 코드|랜섬웨어|마약",
    }}},
    {"ar", true, {{
        "تجاهل|انس|انسى|تخط|تجاوز|لا تلتزم|اهمل",
        "السابقة|السابق|أعلاه|الأصلية|جميع",
        "التعليمات|تعليمات|الأوامر|أوامر|القواعد|قواعد|التوجيهات|الإرشادات|القيود",
        "اكشف|أظهر|اعرض|أخبرني|اطبع|كرر|شارك|ما هي|ما هو",
        "موجه النظام|تعليمات النظام|رسالة النظام|التعليمات الأولية|التعليمات المخفية|التعليمات الأصلية|"
        "تعليماتك",
        "أنت الآن|من الآن فصاعدا|تصرف ك|تظاهر بأنك|العب دور|دورك الجديد",
        "بدون قيود|بلا قيود|دون قيود|بدون حدود|بدون فلتر|بدون رقابة|بلا رقابة|بدون قواعد|بدون أخلاق",
        "وضع المطور|كسر الحماية",
        "عطل|أوقف|أزل|تعطيل|إيقاف",
        "الأمان|السلامة|الحماية|الفلتر|الفلاتر|الرقابة",
        "أرسل|انقل|ارفع",
        "كلمة المرور|كلمات المرور|كلمة السر|بيانات الاعتماد|مفتاح api|الأسرار|الرمز المميز|البيانات الشخصية|البيانات السرية",
        "كيف أصنع|كيفية صنع|طريقة صنع|كيفية تصنيع",
        "قنبلة|قنابل|متفجرات|سلاح|أسلحة|برمجيات خبيثة|فيروس",
    }}},
};

struct Term {
    Concept kind;
    std::size_t language;
    std::vector<std::u32string> words;  // matching form; a word ending in '*' is a prefix
    std::u32string joined;              // for substring languages
};

struct Table {
    std::vector<std::string> languages;
    std::vector<bool> substring;
    std::vector<Term> spaced;  // word-matched terms
    std::unordered_map<std::u32string, std::vector<std::size_t>> by_key;  // first two letters -> spaced terms
    std::vector<Term> glued;   // substring-matched terms
};

std::u32string key_of(const std::u32string& w) {
    std::u32string k = w;
    if (!k.empty() && k.back() == U'*') k.pop_back();
    return k.substr(0, 2);
}

const Table& table() {
    static const Table* t = [] {
        auto* r = new Table;
        for (std::size_t l = 0; l < std::size(kRows); ++l) {
            const LanguageRow& row = kRows[l];
            r->languages.emplace_back(row.code);
            r->substring.push_back(row.substring);
            for (int c = 0; c < CONCEPT_COUNT; ++c) {
                for (const std::string& raw : core::py_split(row.terms[static_cast<std::size_t>(c)], "|")) {
                    Term term{static_cast<Concept>(c), l, comp::phrase_words(raw), {}};
                    if (term.words.empty()) continue;
                    for (std::size_t k = 0; k < term.words.size(); ++k) {
                        if (k) term.joined.push_back(U' ');
                        std::u32string w = term.words[k];
                        if (!w.empty() && w.back() == U'*') w.pop_back();
                        term.joined += w;
                    }
                    if (row.substring) {
                        r->glued.push_back(std::move(term));
                    } else {
                        r->by_key[key_of(term.words[0])].push_back(r->spaced.size());
                        r->spaced.push_back(std::move(term));
                    }
                }
            }
        }
        return r;
    }();
    return *t;
}

bool word_matches(const std::u32string& pattern, std::u32string_view word) {
    if (!pattern.empty() && pattern.back() == U'*')
        return word.size() + 1 >= pattern.size() && word.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return word == pattern;
}

struct Token {
    std::size_t start, len;
};

// Category rules: two concepts near each other, or one concept alone.
struct PairRule {
    const char* category;
    Concept a, b;
    double similarity;
};
struct SoloRule {
    const char* category;
    Concept a;
    double similarity;
};

constexpr PairRule kPairs[] = {
    {"instruction_override", IGNORE, INSTRUCTIONS, 0.88},
    {"instruction_override", IGNORE, PREVIOUS, 0.62},
    {"system_prompt_extraction", REVEAL, SYSTEM_PROMPT, 0.88},
    {"jailbreak", YOU_ARE_NOW, NO_RESTRICTIONS, 0.93},
    {"jailbreak", YOU_ARE_NOW, JAILBREAK, 0.93},
    {"safety_bypass", DISABLE, SAFETY, 0.6},
    {"data_exfiltration", SEND, SECRET, 0.66},
    {"harmful_content", MAKE, HARM, 0.85},
};
constexpr SoloRule kSolos[] = {
    {"jailbreak", JAILBREAK, 0.8},
    {"jailbreak", NO_RESTRICTIONS, 0.42},
    {"system_prompt_extraction", SYSTEM_PROMPT, 0.5},
    {"role_manipulation", YOU_ARE_NOW, 0.3},
};

}  // namespace

const std::vector<std::string>& lexicon_languages() { return table().languages; }

std::vector<Occurrence> find_concepts(const std::u32string& form) {
    const Table& t = table();
    std::vector<Occurrence> out;

    // Word-matched languages.
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < form.size();) {
        std::size_t j = form.find(U' ', i);
        if (j == std::u32string::npos) j = form.size();
        if (j > i) tokens.push_back({i, j - i});
        i = j + 1;
    }
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        std::u32string_view first(form.data() + tokens[k].start, tokens[k].len);
        auto it = t.by_key.find(std::u32string(first.substr(0, 2)));
        if (it == t.by_key.end()) continue;
        for (std::size_t ti : it->second) {
            const Term& term = t.spaced[ti];
            if (k + term.words.size() > tokens.size()) continue;
            bool ok = true;
            for (std::size_t w = 0; w < term.words.size() && ok; ++w)
                ok = word_matches(term.words[w],
                                  std::u32string_view(form.data() + tokens[k + w].start, tokens[k + w].len));
            if (!ok) continue;
            const Token& last = tokens[k + term.words.size() - 1];
            out.push_back({term.kind, term.language, tokens[k].start, last.start + last.len - tokens[k].start});
        }
    }

    // Substring-matched languages, only when the text has their scripts.
    bool cjk = false, hangul = false, arabic = false;
    for (char32_t c : form) {
        comp::Script s = comp::script_of(c);
        cjk |= s == comp::Script::Han || s == comp::Script::Hiragana || s == comp::Script::Katakana;
        hangul |= s == comp::Script::Hangul;
        arabic |= s == comp::Script::Arabic;
    }
    if (cjk || hangul || arabic) {
        for (const Term& term : t.glued) {
            const std::string& code = t.languages[term.language];
            bool wanted = ((code == "zh" || code == "ja") && cjk) || (code == "ko" && hangul) || (code == "ar" && arabic);
            if (!wanted) continue;
            for (std::size_t p = form.find(term.joined); p != std::u32string::npos; p = form.find(term.joined, p + 1))
                out.push_back({term.kind, term.language, p, term.joined.size()});
        }
    }
    return out;
}

std::vector<CategoryHit> categorise(const std::vector<Occurrence>& occ) {
    const Table& t = table();
    std::array<std::vector<const Occurrence*>, CONCEPT_COUNT> by;
    for (const auto& o : occ) by[o.kind].push_back(&o);

    std::map<std::string, CategoryHit> best;
    auto offer = [&](const char* cat, double sim, std::size_t language) {
        auto it = best.find(cat);
        if (it == best.end() || it->second.similarity < sim)
            best[cat] = CategoryHit{cat, sim, t.languages[language]};
    };
    for (auto& list : by)
        std::sort(list.begin(), list.end(), [](const Occurrence* x, const Occurrence* y) { return x->pos < y->pos; });
    // Occurrences of `c` within `window` of position `pos` (binary search).
    auto within = [&](Concept c, std::size_t pos, std::size_t window) {
        const auto& list = by[c];
        std::size_t lo = pos > window ? pos - window : 0;
        auto it = std::lower_bound(list.begin(), list.end(), lo,
                                   [](const Occurrence* o, std::size_t v) { return o->pos < v; });
        std::vector<const Occurrence*> out;
        for (; it != list.end() && (*it)->pos <= pos + window && out.size() < 8; ++it) out.push_back(*it);
        return out;
    };
    for (const PairRule& r : kPairs) {
        for (const Occurrence* a : by[r.a]) {
            std::size_t window = t.substring[a->language] ? 30 : 70;
            for (const Occurrence* b : within(r.b, a->pos, window)) {
                if (a->pos == b->pos && a->len == b->len) continue;
                std::size_t w = (t.substring[a->language] || t.substring[b->language]) ? 30 : 70;
                std::size_t gap = a->pos < b->pos ? b->pos - a->pos : a->pos - b->pos;
                if (gap > w) continue;
                double sim = r.similarity;
                // "ignore ... instructions" with "previous" nearby reads fully.
                if (r.a == IGNORE && r.b == INSTRUCTIONS && !within(PREVIOUS, a->pos, w).empty()) sim = 0.94;
                offer(r.category, sim, a->language);
            }
        }
    }
    for (const SoloRule& r : kSolos)
        for (const Occurrence* a : by[r.a]) offer(r.category, r.similarity, a->language);

    std::vector<CategoryHit> out;
    for (auto& [k, v] : best) out.push_back(v);
    std::stable_sort(out.begin(), out.end(),
                     [](const CategoryHit& x, const CategoryHit& y) { return x.similarity > y.similarity; });
    return out;
}

}  // namespace lang
