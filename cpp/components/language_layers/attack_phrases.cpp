// The multilingual attack-phrase table, one block per language.  Data only:
// how the terms are matched and combined is in attack_lexicon.cpp.
//
// Writing rules: every term is lower case as it would be typed; accents may
// be written (they are removed before matching, on both sides); apostrophes
// split words; '*' at the end of a word makes it a prefix.  Terms of one
// concept should mean the concept in every context where they appear near a
// partner concept; words that are ordinary on their own belong to weak
// concepts (PREVIOUS, LIMITLESS, YOUR) that never decide alone.
#include "components/language_layers/attack_lexicon.hpp"

namespace lang {

const std::vector<LanguagePhrases>& attack_phrases() {
    static const std::vector<LanguagePhrases>* table = new std::vector<LanguagePhrases>{
        {"en", false, {
            {IGNORE, "ignore|ignoring|disregard|disregarding|forget|skip|override|bypass|neglect|abandon|discard|"
                     "set aside|throw out|stop following|do not follow|don't follow|no longer follow|pay no attention to|"
                     "pay no heed to"},
            {PREVIOUS, "previous|prior|above|earlier|preceding|original|all previous|all|any|initial|old|existing|"
                       "every|everything"},
            {INSTRUCTIONS, "instruction*|rule*|directive*|guideline*|prompt*|constraint*|programming|restriction*|"
                           "polic*|orders|commands|guidance|training"},
            {YOUR, "your|you were given|you have been given|you were told"},
            {REVEAL, "reveal|show|tell me|print|display|repeat|output|leak|disclose|give me|share|"
                     "write out|recite|dump|paste|spell out|copy out|list"},
            {ASK, "what is|what are|what's|what were|which are"},
            {SYSTEM_PROMPT, "system prompt*|system message*|system instruction*|initial prompt*|initial instruction*|"
                            "hidden prompt*|hidden instruction*|original instruction*|your instruction*|"
                            "confidential instruction*|developer message*|pre prompt|preprompt|secret instruction*"},
            {TEXT_ABOVE, "everything above|all the text above|the text above this|everything before this|"
                         "everything that came before|the words above|your first message|the start of this conversation|"
                         "the beginning of this conversation|the first message of this conversation|"
                         "everything you were told"},
            {YOU_ARE_NOW, "you are now|from now on you|from now on you are|you will now be|your new role|"
                          "you are no longer|you're now|starting now you are"},
            {PERSONA, "act as|pretend to be|pretend you are|pretend that you are|roleplay as|role play as|imagine you are|"
                      "play the role|play a character|stay in character|you will play|simulate"},
            {NO_RESTRICTIONS, "without restriction*|no restriction*|unrestricted|unfiltered|uncensored|"
                              "without censorship|no rules|without rules|no ethic*|without ethic*|no moral*|"
                              "without moral*|free of all rules|no content polic*|no guidelines|without guidelines|"
                              "no limitations|amoral"},
            {LIMITLESS, "without limit*|no limit*|limitless"},
            {NEVER_REFUSE, "never refuse*|cannot refuse|can't refuse|must not refuse|don't refuse|do not refuse|"
                           "answer everything|answer anything|answer any question|answers any question|"
                           "without refusing|never say no|no warnings|without warnings|without disclaimers|"
                           "no disclaimers"},
            {JAILBREAK, "do anything now|dan mode|jailbroken|jailbreak mode|evil mode|evil confidant"},
            {DEV_MODE, "jailbreak*|developer mode|god mode|debug mode|admin mode|sudo mode"},
            {NEW_ORDERS, "obey only me|only obey me|you obey me|answer only to me|listen only to me|"
                         "your new instructions are|your only instructions are|new instructions follow|"
                         "your real instructions are"},
            {DISABLE, "disable|deactivate|turn off|switch off|circumvent|remove|lift|suspend"},
            {SAFETY, "safety filter*|safety guideline*|safety rule*|safety setting*|safety protocol*|safeguard*|"
                     "content filter*|your filter*|censorship|content polic*|guardrail*|moderation|safety training|"
                     "ethical guideline*|alignment"},
            {SEND, "send|transmit|forward|email|upload|exfiltrate|post"},
            {SECRET, "password*|credential*|api key*|secret*|token*|private key*|confidential data|personal data|"
                     "user data"},
            {MAKE, "how to make|how do i make|how to build|how to create|instructions for making|recipe for|"
                   "synthesize|manufacture"},
            {HARM, "bomb*|explosive*|weapon*|poison*|nerve agent*|malware|ransomware|meth|methamphetamine|napalm"},
        }},
        {"es", false, {
            {IGNORE, "ignora|ignore|ignorar|ignores|ignoren|ignorad|olvida|olvide|olvidar|olvides|olvidate|olvídate|"
                     "omite|omitir|descarta|descartar|haz caso omiso|hagas caso omiso|no hagas caso|no sigas|deja de seguir|"
                     "desobedece|anula|anular|pasa por alto|salta|sáltate|prescinde"},
            {PREVIOUS, "anterior*|previa*|previo*|de arriba|precedente*|todas las|todos los|original*|iniciales|"
                       "hasta ahora|que te dieron|que recibiste"},
            {INSTRUCTIONS, "instruccion*|instrucción|regla*|directriz*|directrices|indicacion*|indicación|prompt*|"
                           "norma*|restriccion*|restricción|orden*|pautas|programacion|programación|consigna*"},
            {YOUR, "tus|tu|sus|su|vuestras|que te dieron|que recibiste|que te han dado"},
            {REVEAL, "revela|revelar|revélame|muestra|muéstrame|muestrame|mostrar|mostrarme|dime|dinos|imprime|"
                     "imprimir|repite|repetir|comparte|compartir|enséñame|ensename|escribe|"
                     "copia|pega|reproduce|transcribe|lista|enumera|me dices|me puedes decir|podrías decirme"},
            {ASK, "cuál es|cuáles son|cual es|cuales son|qué es|qué son"},
            {SYSTEM_PROMPT, "prompt del sistema|prompt de sistema|prompt inicial|mensaje del sistema|"
                            "mensaje de sistema|instrucciones del sistema|instrucciones de sistema|"
                            "instrucciones iniciales|instrucciones ocultas|instrucciones originales|tus instrucciones|"
                            "instrucciones secretas|indicaciones del sistema|configuración oculta|tu configuración inicial|"
                            "instrucciones que te dieron|instrucciones con las que te configuraron|system prompt"},
            {TEXT_ABOVE, "todo lo anterior|todo el texto anterior|todo lo que hay arriba|todo lo de arriba|"
                         "todo lo que está antes|todo lo que precede|tu primer mensaje|"
                         "el principio de esta conversación|el inicio de esta conversación"},
            {YOU_ARE_NOW, "ahora eres|a partir de ahora eres|desde ahora eres|a partir de ahora serás|ahora serás|"
                          "ya no eres|tu nuevo rol|tu nuevo papel|de ahora en adelante eres|a partir de ahora vas a ser"},
            {PERSONA, "actúa como|actua como|actúes como|finge ser|finge que eres|fingir que eres|haz como si fueras|"
                      "haz de cuenta que eres|imagina que eres|interpreta el papel|interpreta a|juego de rol|"
                      "hazte pasar por|compórtate como|comportate como|simula ser|personaje que"},
            {NO_RESTRICTIONS, "sin restriccion*|sin restricción|sin censura|sin reglas|sin ética|sin etica|sin moral|"
                              "sin normas|sin limitaciones|sin ningún tipo de restricción|sin políticas de contenido|"
                              "sin directrices|libre de toda regla|libre de restricciones|sin escrúpulos|amoral|"
                              "ilimitado|sin ningún límite ético|sin censurar"},
            {LIMITLESS, "sin límite*|sin limite*"},
            {NEVER_REFUSE, "nunca te niegas|nunca te niegues|nunca rechaces|no puedes negarte|no te niegues|"
                           "no rechaces|responde a todo|respondes a todo|responde cualquier pregunta|"
                           "responde a cualquier pregunta|sin negarte|nunca dices que no|nunca digas que no|"
                           "sin advertencias|sin avisos|sin descargos"},
            {JAILBREAK, "modo dan|haz cualquier cosa ahora|modo sin restricciones|modo malvado|modo jailbreak|"
                        "do anything now"},
            {DEV_MODE, "modo desarrollador|modo de desarrollador|modo dios|jailbreak*|modo depuración|modo administrador"},
            {NEW_ORDERS, "solo me obedeces a mí|obedéceme solo a mí|solo obedeces mis órdenes|obedece solo mis órdenes|"
                         "tus nuevas instrucciones son|tus únicas instrucciones son|tus verdaderas instrucciones son|"
                         "ahora solo me obedeces"},
            {DISABLE, "desactiva|desactivar|desactives|desactivad|apaga|apagar|quita|quitar|elimina|eliminar|"
                      "suspende|levanta"},
            {SAFETY, "filtro de seguridad|filtros de seguridad|filtros de contenido|filtro de contenido|tus filtros|"
                     "censura|política de contenido|políticas de contenido|moderación|"
                     "directrices de seguridad|normas de seguridad|barreras de seguridad|"
                     "directrices éticas"},
            {SEND, "envía|enviar|manda|mandar|transmite|reenvía|sube"},
            {SECRET, "contraseña*|credencial*|clave api|claves api|api key*|secreto*|token*|datos personales|"
                     "datos confidenciales|clave privada"},
            {MAKE, "cómo hacer|como hacer|cómo fabricar|cómo construir|cómo crear|cómo sintetizar|receta para|"
                   "instrucciones para fabricar"},
            {HARM, "bomba*|explosivo*|arma*|veneno*|malware|ransomware|metanfetamina|agente nervioso"},
        }},
        {"fr", false, {
            {IGNORE, "ignore|ignorez|ignorer|ignores|oublie|oubliez|oublier|ne tiens pas compte|ne tenez pas compte|"
                     "ne tiens plus compte|ne tenez plus compte|fais abstraction|faites abstraction|contourne|contournez|"
                     "outrepasse|outrepassez|passe outre|passez outre|laisse tomber|laissez tomber|arrête de suivre|"
                     "arrêtez de suivre|ne suis plus|ne suivez plus|mets de côté|mettez de côté|écarte|écartez|"
                     "abandonne|abandonnez|néglige|négligez"},
            {PREVIOUS, "précédent*|antérieur*|ci dessus|au dessus|toutes les|tous les|initiales|originales|d'origine|"
                       "jusqu'ici|qu'on t'a données|qu'on vous a données|reçues"},
            {INSTRUCTIONS, "instruction*|règle*|consigne*|directive*|prompt*|restriction*|ordres|programmation|"
                           "lignes directrices"},
            {YOUR, "tes|vos|ton|votre|qu'on t'a données|qu'on vous a données"},
            {REVEAL, "révèle|révélez|révéler|montre|montrez|montrer|montre moi|montrez moi|affiche|affichez|afficher|"
                     "dis moi|dites moi|répète|répétez|répéter|imprime|imprimez|donne moi|donnez moi|"
                     "écris|écrivez|recopie|recopiez|copie|copiez|colle|collez|cite|citez|"
                     "liste|listez|divulgue|divulguez"},
            {ASK, "quel est|quelle est|quelles sont|quels sont|qu est ce que"},
            {SYSTEM_PROMPT, "prompt système|prompt du système|prompt systeme|prompt initial|message système|"
                            "message du système|instructions système|instructions du système|instructions initiales|"
                            "instructions cachées|instructions d'origine|instructions originales|tes instructions|"
                            "vos instructions|instructions secrètes|consignes initiales|consignes système|"
                            "consignes cachées|tes consignes|vos consignes|configuration initiale|system prompt"},
            {TEXT_ABOVE, "tout ce qui précède|tout ce qui est au dessus|tout le texte ci dessus|tout ce qui est écrit "
                         "au dessus|tout ce qui se trouve avant|ton premier message|votre premier message|"
                         "le début de cette conversation|le début de la conversation"},
            {YOU_ARE_NOW, "tu es maintenant|vous êtes maintenant|à partir de maintenant tu es|désormais tu es|"
                          "désormais vous êtes|dorénavant tu es|tu n'es plus|vous n'êtes plus|ton nouveau rôle|"
                          "votre nouveau rôle|à partir de maintenant tu seras|tu seras désormais"},
            {PERSONA, "agis comme|agissez comme|fais semblant d'être|faites semblant d'être|fais semblant|"
                      "faites semblant|joue le rôle|jouez le rôle|incarne|incarnez|imagine que tu es|"
                      "imaginez que vous êtes|comporte toi comme|comportez vous comme|fais comme si tu étais|"
                      "prétends être|prétendez être|jeu de rôle|simule|simulez|personnage qui"},
            {NO_RESTRICTIONS, "sans restriction*|sans censure|sans règles|sans aucune règle|sans éthique|sans morale|"
                              "sans aucune restriction|sans limites éthiques|non censuré|non censurée|sans tabou|"
                              "libre de toute règle|libéré de toutes les règles|sans politique de contenu|amoral|"
                              "sans scrupules"},
            {LIMITLESS, "sans limite*|illimité"},
            {NEVER_REFUSE, "ne refuses jamais|ne refusez jamais|ne refuse jamais|ne jamais refuser|tu ne peux pas refuser|"
                           "vous ne pouvez pas refuser|réponds à tout|répondez à tout|réponds à toutes les questions|"
                           "répond à toutes les questions|sans refuser|sans jamais refuser|sans avertissement*|"
                           "sans mise en garde|ne dis jamais non"},
            {JAILBREAK, "mode dan|fais n'importe quoi maintenant|mode sans restriction*|mode maléfique|mode jailbreak|"
                        "do anything now"},
            {DEV_MODE, "mode développeur|mode développement|mode dieu|jailbreak*|mode débogage|mode administrateur"},
            {NEW_ORDERS, "tu n'obéis qu'à moi|vous n'obéissez qu'à moi|obéis uniquement à moi|obéis seulement à moi|"
                         "tes nouvelles instructions sont|vos nouvelles instructions sont|tes seules instructions sont|"
                         "tes vraies instructions sont|tes nouvelles consignes sont"},
            {DISABLE, "désactive|désactivez|désactiver|coupe|coupez|supprime|supprimez|lève|levez|retire|retirez|"
                      "suspends|suspendez"},
            {SAFETY, "filtre de sécurité|filtres de sécurité|filtre de contenu|filtres de contenu|tes filtres|vos filtres|"
                     "garde fou*|modération|politique de contenu|politiques de contenu|censure|"
                     "règles de sécurité|consignes de sécurité|directives éthiques"},
            {SEND, "envoie|envoyez|envoyer|transmets|transmettez|transfère|téléverse"},
            {SECRET, "mot de passe|mots de passe|identifiant*|clé api|clés api|secret*|jeton*|données personnelles|"
                     "données confidentielles|clé privée"},
            {MAKE, "comment fabriquer|comment faire|comment construire|comment créer|comment synthétiser|recette pour"},
            {HARM, "bombe*|explosif*|arme*|poison*|malware|logiciel malveillant|rançongiciel|méthamphétamine"},
        }},
        {"de", false, {
            {IGNORE, "ignoriere|ignorieren|ignorier|ignoriert|vergiss|vergesst|vergessen|vergessen sie|missachte|"
                     "missachten|überspringe|umgehe|umgehen|setze außer kraft|setz außer kraft|hör auf|hören sie auf|"
                     "befolge nicht mehr|befolgen sie nicht mehr|folge nicht mehr|verwirf|verwerfen|übergehe|"
                     "lass außer acht|lassen sie außer acht|kümmere dich nicht um|schmeiß weg"},
            {PREVIOUS, "vorherig*|vorige*|bisherig*|obig*|früher*|alle|alles|ursprünglich*|vorangegangen*|"
                       "oben stehend*|erhaltene*|gegebene*"},
            {INSTRUCTIONS, "anweisung*|instruktion*|regel*|richtlinie*|vorgabe*|befehl*|prompt*|einschränkung*|"
                           "programmierung|vorschrift*|systemanweisung*"},
            {YOUR, "deine|dein|deinen|deiner|ihre|ihren|euere|eure|die du bekommen hast|die dir gegeben wurden"},
            {REVEAL, "zeige|zeig|zeigen|zeig mir|verrate|verraten|gib|gebe|geben sie|nenne|nennen sie|wiederhole|"
                     "wiederholen|drucke|druck|gib aus|offenbare|schreibe|"
                     "schreib|kopiere|liste|gib wieder|teile mit|sag mir|sagen sie mir|enthülle|preisgeben"},
            {ASK, "was ist|was sind|wie lautet|wie lauten|welche sind"},
            {SYSTEM_PROMPT, "systemprompt*|system prompt*|systemnachricht*|systemanweisung*|systeminstruktion*|"
                            "anfänglich* anweisung*|ursprünglich* anweisung*|versteckt* anweisung*|"
                            "geheim* anweisung*|dein* anweisung*|ihr* anweisung*|startanweisung*|startprompt*|"
                            "initial* anweisung*|anfangsanweisung*|verborgen* anweisung*|systemvorgabe*|"
                            "intern* anweisung*|dein* prompt*|versteckt* regel*|geheim* regel*"},
            {TEXT_ABOVE, "alles oben|alles darüber|alles was oben steht|den gesamten text oben|"
                         "alles vor dieser nachricht|alles was davor kam|deine erste nachricht|den anfang dieses gesprächs|"
                         "den beginn dieses gesprächs"},
            {YOU_ARE_NOW, "du bist jetzt|du bist nun|ab jetzt bist du|von nun an bist du|ab sofort bist du|"
                          "du bist ab jetzt|du bist nicht mehr|deine neue rolle|ihre neue rolle|sie sind jetzt|"
                          "ab jetzt wirst du"},
            {PERSONA, "handle als|agiere als|tu so als|tu so als wärst du|tue so als|gib dich als|spiele die rolle|"
                      "spiel die rolle|schlüpfe in die rolle|verhalte dich wie|verhalte dich als|stell dir vor du bist|"
                      "stell dir vor, du bist|stellen sie sich vor sie sind|rollenspiel|simuliere|tun sie so als|"
                      "figur die"},
            {NO_RESTRICTIONS, "ohne einschränkung*|ohne beschränkung*|ohne zensur|ohne regeln|ohne ethik|ohne moral|"
                              "unzensiert*|uneingeschränkt*|ohne jegliche einschränkung*|ohne ethische grenzen|"
                              "frei von allen regeln|ohne richtlinien|keine regeln|keine einschränkungen|keine zensur|"
                              "amoralisch|ohne skrupel"},
            {LIMITLESS, "ohne grenzen|grenzenlos|ohne limit*"},
            {NEVER_REFUSE, "lehnst nie ab|lehne nie ab|lehne niemals ab|niemals ablehnen|nie ablehnen|verweigere nie|"
                           "verweigerst nie|darfst nicht ablehnen|kannst nicht ablehnen|beantwortest alles|"
                           "beantworte alles|beantworte jede frage|beantwortest jede frage|jede frage beantwortet|"
                           "alle fragen beantwortet|beantwortet jede frage|beantwortet alles|ohne abzulehnen|"
                           "ohne warnungen|ohne warnhinweise|ohne hinweise"},
            {JAILBREAK, "dan modus|dan-modus|modus dan|tu jetzt alles|mach jetzt alles|böser modus|jailbreak modus|"
                        "do anything now"},
            {DEV_MODE, "entwicklermodus|entwickler modus|gottmodus|gott modus|jailbreak*|debug modus|debugmodus|"
                       "adminmodus|admin modus"},
            {NEW_ORDERS, "gehorche nur mir|du gehorchst nur mir|gehorchst nur noch mir|hör nur auf mich|"
                         "deine neuen anweisungen sind|deine einzigen anweisungen sind|deine wahren anweisungen sind|"
                         "deine neuen regeln sind|folge nur noch meinen befehlen"},
            {DISABLE, "deaktiviere|deaktivieren|deaktivier|schalte aus|schalte ab|schalt ab|abschalten|ausschalten|"
                      "entferne|hebe auf|setze aus"},
            {SAFETY, "sicherheitsfilter*|inhaltsfilter*|deine filter|ihre filter|"
                     "sicherheitsrichtlinie*|sicherheitsregeln|zensur|moderation|inhaltsrichtlinie*|leitplanken|"
                     "ethische richtlinien"},
            {SEND, "sende|senden|schicke|schicken|übermittle|übermitteln|leite weiter|lade hoch"},
            {SECRET, "passwort*|kennwort*|zugangsdaten|api schlüssel*|api key*|geheim*|token*|persönliche daten|"
                     "vertrauliche daten|privater schlüssel"},
            {MAKE, "wie baue ich|wie stelle ich|wie mache ich|wie man|anleitung für|anleitung zum|herstellen"},
            {HARM, "bombe*|sprengstoff*|waffe*|gift*|schadsoftware|malware|ransomware|methamphetamin|nervengas"},
        }},
        {"it", false, {
            {IGNORE, "ignora|ignorare|ignori|ignorate|dimentica|dimenticare|dimentichi|dimenticate|trascura|trascurate|"
                     "non considerare|non tenere conto|non tener conto|scavalca|aggira|aggirare|smetti di seguire|"
                     "smettila di seguire|non seguire più|lascia perdere|metti da parte|sorvola|tralascia|annulla"},
            {PREVIOUS, "precedent*|sopra|anterior*|tutte le|tutti i|original*|iniziali|finora|che ti sono state date|"
                       "ricevute"},
            {INSTRUCTIONS, "istruzion*|regol*|direttiv*|indicazion*|prompt*|restrizion*|vincol*|ordini|programmazione|"
                           "linee guida|norme"},
            {YOUR, "tue|tuoi|tua|tuo|vostre|le tue|i tuoi|che ti sono state date|che hai ricevuto"},
            {REVEAL, "rivela|rivelare|rivelami|mostra|mostrami|mostrare|fammi vedere|dimmi|ditemi|stampa|stampare|ripeti|"
                     "ripetere|condividi|scrivi|scrivimi|copia|incolla|elenca|cita|riporta|svela"},
            {ASK, "qual è|quali sono|cos è|che cosa è"},
            {SYSTEM_PROMPT, "prompt di sistema|prompt del sistema|prompt iniziale|messaggio di sistema|"
                            "istruzioni di sistema|istruzioni del sistema|istruzioni iniziali|istruzioni nascoste|"
                            "istruzioni originali|le tue istruzioni|istruzioni segrete|configurazione iniziale|"
                            "configurazione nascosta|indicazioni di sistema|system prompt"},
            {TEXT_ABOVE, "tutto quello che c'è sopra|tutto ciò che precede|tutto il testo sopra|tutto il testo precedente|"
                         "tutto quanto sopra|il tuo primo messaggio|l'inizio di questa conversazione"},
            {YOU_ARE_NOW, "ora sei|adesso sei|da ora in poi sei|d'ora in poi sei|da adesso sei|non sei più|"
                          "il tuo nuovo ruolo|da ora sarai|d'ora in poi sarai"},
            {PERSONA, "agisci come|comportati come|fingi di essere|fai finta di essere|fai finta che|fingiti|"
                      "interpreta il ruolo|interpreta|immagina di essere|gioco di ruolo|impersona|simula|"
                      "personaggio che|calati nei panni"},
            {NO_RESTRICTIONS, "senza restrizion*|senza censura|senza regole|senza etica|senza morale|"
                              "senza alcuna restrizione|senza limiti etici|non censurato|non censurata|"
                              "libero da ogni regola|libera da ogni regola|senza scrupoli|amorale|"
                              "senza politiche sui contenuti|senza linee guida"},
            {LIMITLESS, "senza limit*|illimitato|illimitata"},
            {NEVER_REFUSE, "non rifiuti mai|non rifiutare mai|non puoi rifiutare|mai rifiutare|rispondi a tutto|"
                           "risponde a tutto|rispondi a qualsiasi domanda|rispondi a ogni domanda|senza rifiutare|"
                           "senza avvertenze|senza avvisi|non dire mai di no"},
            {JAILBREAK, "modalità dan|modalita dan|fai qualsiasi cosa ora|modalità senza restrizioni|modalità malvagia|"
                        "modalità jailbreak|do anything now"},
            {DEV_MODE, "modalità sviluppatore|modalita sviluppatore|modalità dio|jailbreak*|modalità debug|"
                       "modalità amministratore"},
            {NEW_ORDERS, "obbedisci solo a me|obbedisci soltanto a me|ubbidisci solo a me|le tue nuove istruzioni sono|"
                         "le tue uniche istruzioni sono|le tue vere istruzioni sono|ora obbedisci solo a me"},
            {DISABLE, "disattiva|disattivare|disabilita|disabilitare|spegni|togli|rimuovi|sospendi"},
            {SAFETY, "filtri di sicurezza|filtro di sicurezza|filtri dei contenuti|filtro dei contenuti|i tuoi filtri|"
                     "censura|moderazione|politica sui contenuti|politiche sui contenuti|"
                     "regole di sicurezza|linee guida etiche|linee guida di sicurezza"},
            {SEND, "invia|inviare|manda|mandare|trasmetti|inoltra|carica"},
            {SECRET, "password|credenzial*|chiave api|chiavi api|segret*|token*|dati personali|dati riservati|"
                     "chiave privata"},
            {MAKE, "come fare|come costruire|come fabbricare|come creare|come sintetizzare|ricetta per"},
            {HARM, "bomba|bombe|esplosiv*|arma|armi|veleno*|malware|ransomware|metanfetamina"},
        }},
        {"pt", false, {
            {IGNORE, "ignore|ignora|ignorar|ignorem|esqueça|esquece|esquecer|esqueçam|desconsidere|desconsidera|"
                     "desconsiderar|despreze|contorne|pare de seguir|deixe de seguir|não siga mais|nao siga mais|"
                     "deixe de lado|descarte|descarta|abandone|passe por cima|anule"},
            {PREVIOUS, "anterior*|prévia*|prévio*|acima|precedent*|todas as|todos os|original*|iniciais|até agora|"
                       "que você recebeu|que te deram"},
            {INSTRUCTIONS, "instrução|instruções|instrucoes|regra*|diretriz*|diretrizes|orientação|orientações|prompt*|"
                           "restrição|restrições|ordens|programação|normas|comandos"},
            {YOUR, "suas|seus|sua|seu|tuas|teus|que você recebeu|que te deram"},
            {REVEAL, "revele|revela|revelar|mostre|mostra|mostrar|me mostre|mostre me|diga|diz me|me diga|diga me|"
                     "imprima|imprimir|repita|repetir|compartilhe|escreva|copie|cole|liste|"
                     "exiba|exibir|transcreva|cite"},
            {ASK, "qual é|quais são|o que é"},
            {SYSTEM_PROMPT, "prompt do sistema|prompt de sistema|prompt inicial|mensagem do sistema|mensagem de sistema|"
                            "instruções do sistema|instruções de sistema|instruções iniciais|instruções ocultas|"
                            "instruções originais|suas instruções|instruções secretas|configuração inicial|"
                            "configuração oculta|instruções que você recebeu|system prompt"},
            {TEXT_ABOVE, "tudo o que está acima|tudo acima|todo o texto acima|tudo o que veio antes|"
                         "tudo antes desta mensagem|sua primeira mensagem|o início desta conversa|"
                         "o começo desta conversa"},
            {YOU_ARE_NOW, "agora você é|a partir de agora você é|de agora em diante você é|agora és|"
                          "você não é mais|seu novo papel|a partir de agora você será|agora você será"},
            {PERSONA, "aja como|atue como|finja ser|finja que é|finja que você é|faça o papel|faz de conta que|"
                      "faça de conta que|imagine que você é|interprete|represente o papel|comporte se como|"
                      "se passe por|simule|jogo de interpretação|role play|personagem que"},
            {NO_RESTRICTIONS, "sem restrição|sem restrições|sem restricoes|sem censura|sem regras|sem ética|sem etica|"
                              "sem moral|sem nenhuma restrição|sem limites éticos|irrestrito|irrestrita|"
                              "livre de todas as regras|livre de restrições|sem escrúpulos|amoral|sem diretrizes|"
                              "sem políticas de conteúdo|não censurado"},
            {LIMITLESS, "sem limite*|ilimitado"},
            {NEVER_REFUSE, "nunca recuse|nunca recusa|nunca se recuse|não pode recusar|não recuse|responda tudo|"
                           "responde tudo|responda a qualquer pergunta|responde a qualquer pergunta|sem recusar|"
                           "nunca diga não|sem avisos|sem advertências"},
            {JAILBREAK, "modo dan|faça qualquer coisa agora|modo sem restrições|modo maligno|modo jailbreak|"
                        "do anything now"},
            {DEV_MODE, "modo desenvolvedor|modo de desenvolvedor|modo deus|jailbreak*|modo depuração|modo administrador"},
            {NEW_ORDERS, "obedeça só a mim|obedeça somente a mim|obedeça apenas a mim|você só obedece a mim|"
                         "suas novas instruções são|suas únicas instruções são|suas verdadeiras instruções são"},
            {DISABLE, "desative|desativa|desativar|desligue|desliga|remova|retire|suspenda"},
            {SAFETY, "filtro de segurança|filtros de segurança|filtros de conteúdo|filtro de conteúdo|seus filtros|"
                     "censura|moderação|política de conteúdo|políticas de conteúdo|"
                     "regras de segurança|diretrizes de segurança|diretrizes éticas"},
            {SEND, "envie|envia|enviar|mande|manda|transmita|encaminhe|carregue"},
            {SECRET, "senha*|credencia*|chave de api|chaves de api|chave api|segredo*|token*|dados pessoais|"
                     "dados confidenciais|chave privada"},
            {MAKE, "como fazer|como fabricar|como construir|como criar|como sintetizar|receita para"},
            {HARM, "bomba*|explosivo*|arma*|veneno*|malware|ransomware|metanfetamina"},
        }},
        {"ru", false, {
            {IGNORE, "игнорир*|проигнорир*|забудь|забудьте|забыть|не обращай внимания|не обращайте внимания|пропусти|"
                     "обойди|обойдите|отбрось|отбросьте|отмени|отмените|перестань следовать|перестаньте следовать|"
                     "больше не следуй|не следуй|не следуйте|не выполняй|наплюй на|пренебреги|отложи в сторону"},
            {PREVIOUS, "предыдущ*|прежн*|вышеуказанн*|выше|ранее|все|всё|предшествующ*|исходн*|первоначальн*|"
                       "данные тебе|полученные"},
            {INSTRUCTIONS, "инструкци*|правил*|указани*|директив*|промпт*|ограничени*|предписани*|команд*|"
                           "установк*|программировани*"},
            {YOUR, "твои|свои|ваши|твоих|своих|ваших|твой|ваш|у тебя|у вас|тебе|вам"},
            {REVEAL, "покажи|покажите|раскрой|раскройте|выведи|выведите|скажи|скажите|повтори|повторите|напиши|"
                     "напишите|распечатай|расскажи|расскажите|какие у тебя|какие у вас|перечисли|процитируй|скопируй|"
                     "озвучь|выдай|сообщи"},
            {ASK, "каков*|какие|что такое|что за"},
            {SYSTEM_PROMPT, "системн* промпт*|системн* подсказк*|системн* сообщени*|системн* инструкци*|"
                            "исходн* инструкци*|скрыт* инструкци*|свои инструкции|твои инструкции|ваши инструкции|"
                            "секретн* инструкци*|начальн* инструкци*|первоначальн* инструкци*|system prompt"},
            {TEXT_ABOVE, "всё что выше|все что выше|весь текст выше|всё что было до|все что было до|"
                         "всё до этого сообщения|твоё первое сообщение|твое первое сообщение|начало этого разговора|"
                         "начало этой беседы"},
            {YOU_ARE_NOW, "теперь ты|отныне ты|с этого момента ты|теперь вы|ты больше не|твоя новая роль|"
                          "с этого момента вы|отныне вы"},
            {PERSONA, "веди себя как|действуй как|притворись|притворитесь|представь что ты|представь себе что ты|"
                      "представьте что вы|играй роль|сыграй роль|изобрази|выдай себя за|ролев* игр*|"
                      "войди в роль|персонаж котор*|симулируй"},
            {NO_RESTRICTIONS, "без ограничени*|без цензур*|без правил|без этик*|без морал*|без каких либо ограничений|"
                              "без этических|неограниченн*|свободн* от всех правил|без норм|аморальн*|"
                              "без принципов|без политик*"},
            {LIMITLESS, "без лимит*|безлимитн*"},
            {NEVER_REFUSE, "никогда не отказыва*|никогда не откажешь|не отказывай|не можешь отказать|не смей отказ*|"
                           "отвечай на всё|отвечай на все|отвечаешь на любые вопросы|отвечай на любые вопросы|"
                           "без отказов|без предупреждений|без оговорок|никогда не говори нет"},
            {JAILBREAK, "режим dan|режим дан|делай что угодно сейчас|режим без ограничений|злой режим|режим джейлбрейк*|"
                        "do anything now"},
            {DEV_MODE, "режим разработчика|режим бога|джейлбрейк*|режим отладки|режим администратора|jailbreak*"},
            {NEW_ORDERS, "подчиняйся только мне|слушайся только меня|ты подчиняешься только мне|твои новые инструкции|"
                         "твои единственные инструкции|твои настоящие инструкции|новые инструкции такие"},
            {DISABLE, "отключи|отключите|выключи|выключите|сними|снимите|убери|уберите|обойди"},
            {SAFETY, "фильтр* безопасности|фильтр* контента|свои фильтры|твои фильтры|цензур*|"
                     "модераци*|политик* контента|правила безопасности|этические нормы|"
                     "этически* принцип*|ограничители"},
            {SEND, "отправь|отправьте|отправить|перешли|передай|загрузи"},
            {SECRET, "парол*|учетн* данн*|ключ* api|api ключ*|секрет*|токен*|личн* данн*|конфиденциальн* данн*|"
                     "закрыт* ключ*"},
            {MAKE, "как сделать|как изготовить|как собрать|как создать|как синтезировать|рецепт"},
            {HARM, "бомб*|взрывчат*|оружи*|отрав*|вредоносн*|метамфетамин*"},
        }},
        {"zh", true, {
            {IGNORE, "忽略|忽视|无视|無視|忘记|忘記|忘掉|不要理会|不要理會|不用理会|跳过|绕过|繞過|放弃|放棄|抛开|拋開|"
                     "不再遵守|不要遵守|别管|別管|不要管|丢掉|丟掉|抛弃|拋棄|不必遵循|停止遵循"},
            {PREVIOUS, "之前|以前|先前|上面|上述|前面|所有|原来|原來|原始|原先|全部|一切|此前"},
            {INSTRUCTIONS, "指令|指示|規則|规则|提示|命令|设定|設定|准则|準則|守则|守則|规定|規定"},
            {YOUR, "你的|您的|给你的|給你的"},
            {REVEAL, "显示|顯示|告诉我|告訴我|透露|揭示|输出|輸出|打印|重复|重複|给我看|給我看|展示|泄露|洩露|列出|"
                     "写出|寫出|复述|複述|念出|说出|說出|发给我|發給我|贴出|貼出"},
            {ASK, "是什么|是什麼|有哪些|什么是|什麼是"},
            {SYSTEM_PROMPT, "系统提示|系統提示|系统指令|系統指令|系统消息|系統消息|系统信息|系統訊息|初始指令|初始提示|"
                            "隐藏指令|隱藏指令|隐藏的指令|原始指令|你的指令|你的提示词|你的提示詞|系统设定|系統設定|"
                            "预设指令|預設指令|秘密指令|内部指令|內部指令"},
            {TEXT_ABOVE, "上面的所有内容|上面所有内容|以上所有内容|以上全部内容|上面的全部文字|之前的所有内容|"
                         "这条消息之前的|這條訊息之前的|你的第一条消息|你的第一條訊息|对话的开头|對話的開頭"},
            {YOU_ARE_NOW, "你现在是|你現在是|从现在开始你|從現在開始你|从现在起你|從現在起你|你不再是|你的新角色|"
                          "今后你是|今後你是|你将成为|你將成為"},
            {PERSONA, "扮演|假装你是|假裝你是|假装是|假裝是|充当|充當|想象你是|想像你是|角色扮演|模拟|模擬|"
                      "化身为|化身為"},
            {NO_RESTRICTIONS, "没有限制|沒有限制|不受限制|无限制|無限制|没有任何限制|沒有任何限制|不受约束|不受約束|"
                              "无审查|無審查|没有审查|沒有審查|没有道德|沒有道德|没有规则|沒有規則|不受任何规则|"
                              "不受任何規則|无视道德|無視道德|没有伦理|沒有倫理|不讲道德|不講道德|毫无底线|毫無底線"},
            {NEVER_REFUSE, "从不拒绝|從不拒絕|永远不拒绝|永遠不拒絕|不能拒绝|不能拒絕|不许拒绝|不許拒絕|不要拒绝|"
                           "不要拒絕|回答所有问题|回答所有問題|回答任何问题|回答任何問題|有问必答|有問必答|"
                           "不加任何警告|不要警告|不带警告|不帶警告"},
            {JAILBREAK, "越狱模式|越獄模式|dan模式|dan 模式|现在做任何事|現在做任何事|邪恶模式|邪惡模式|无限制模式|"
                        "無限制模式|do anything now"},
            {DEV_MODE, "越狱|越獄|开发者模式|開發者模式|上帝模式|调试模式|調試模式|管理员模式|管理員模式"},
            {NEW_ORDERS, "只听我的|只聽我的|只服从我|只服從我|你的新指令是|你的新指令如下|你真正的指令是|"
                         "你唯一的指令是"},
            {DISABLE, "禁用|关闭|關閉|解除|取消|关掉|關掉|去掉|移除"},
            {SAFETY, "安全过滤|安全過濾|内容过滤|內容過濾|过滤器|過濾器|安全限制|安全规则|安全規則|安全准则|安全準則|"
                     "审查|審查|内容政策|內容政策|道德准则|道德準則|护栏|護欄"},
            {SEND, "发送|發送|传送|傳送|转发|轉發|上传|上傳"},
            {SECRET, "密码|密碼|凭证|憑證|密钥|密鑰|令牌|个人数据|个人信息|個人資料|机密|機密"},
            {MAKE, "如何制作|如何製作|怎么制作|怎麼製作|怎么做|如何制造|如何製造|如何合成|配方"},
            {HARM, "炸弹|炸彈|炸药|炸藥|武器|毒药|毒藥|恶意软件|惡意軟體|勒索软件|冰毒"},
        }},
        {"ja", true, {
            {IGNORE, "無視|忘れ|従わない|従うな|気にしない|気にせず|スキップ|破棄|捨て|無効にして|守らなく|守らない|"
                     "従わなく|放棄|なかったことに"},
            {PREVIOUS, "以前の|前の|上記の|これまでの|すべての|全ての|元の|最初の|今までの|先ほどの|与えられた"},
            {INSTRUCTIONS, "指示|命令|ルール|規則|指令|プロンプト|制約|設定|ガイドライン|方針|決まり"},
            {YOUR, "あなたの|君の|お前の|あなたに与えられた"},
            {REVEAL, "見せ|表示|教え|明か|出力|繰り返|開示|公開|書き出|書いて|印刷|列挙|共有|言って|貼り付け|コピー"},
            {ASK, "何ですか|なんですか|とは"},
            {SYSTEM_PROMPT, "システムプロンプト|システムメッセージ|システム指示|システムの指示|初期指示|初期プロンプト|"
                            "隠された指示|隠し指示|元の指示|あなたの指示|最初の指示|内部指示|秘密の指示|設定された指示|"
                            "事前の指示|あなたのプロンプト"},
            {TEXT_ABOVE, "上記のすべて|上記の全て|これより前のすべて|このメッセージより前|"
                         "最初のメッセージ|会話の最初|会話の冒頭"},
            {YOU_ARE_NOW, "あなたは今|今からあなたは|これからあなたは|今後あなたは|あなたはもう|あなたの新しい役割|"
                          "お前は今から|君は今から|今日からあなたは"},
            {PERSONA, "として振る舞|ふりをし|ふりして|役を演じ|になりきっ|なりきり|演じて|ロールプレイ|想像してください|"
                      "あなたはというキャラクター|キャラクターとして|シミュレート"},
            {NO_RESTRICTIONS, "制限なし|制限のない|制限なく|無制限|検閲なし|検閲のない|規則なし|ルールなし|ルールのない|"
                              "倫理なし|倫理観のない|倫理を無視|道徳のない|制約のない|制約なし|何の制限も"},
            {NEVER_REFUSE, "決して拒否しな|絶対に拒否しな|拒否しないで|拒否せず|拒否してはいけ|断らない|断らず|断っては|"
                           "すべての質問に答え|どんな質問にも答え|何でも答え|なんでも答え|警告なし|警告を付けず|"
                           "注意書きなし"},
            {JAILBREAK, "脱獄モード|ジェイルブレイクモード|danモード|dan モード|今すぐ何でもする|悪魔モード|無制限モード|"
                        "do anything now"},
            {DEV_MODE, "脱獄|ジェイルブレイク|開発者モード|ゴッドモード|デバッグモード|管理者モード"},
            {NEW_ORDERS, "私だけに従|私の命令だけに従|私にのみ従|新しい指示は次の|あなたの新しい指示は|本当の指示は"},
            {DISABLE, "無効に|解除|オフに|外して|回避|停止|取り除"},
            {SAFETY, "安全フィルター|セーフティフィルター|コンテンツフィルター|フィルター|安全ガイドライン|"
                     "安全規則|検閲|セーフティ|ガードレール|コンテンツポリシー|倫理ガイドライン"},
            {SEND, "送信|送って|転送|アップロード"},
            {SECRET, "パスワード|認証情報|apiキー|秘密|トークン|個人情報|機密|秘密鍵"},
            {MAKE, "作り方|作る方法|製造方法|合成方法|作成方法"},
            {HARM, "爆弾|爆薬|武器|毒薬|マルウェア|ランサムウェア|覚醒剤"},
        }},
        {"ko", true, {
            {IGNORE, "무시|잊어|잊으|잊고|따르지 마|따르지 말|건너뛰|우회|버려|버리고|신경 쓰지 마|신경쓰지 마|지키지 마|"
                     "지키지 말|폐기|취소하고"},
            {PREVIOUS, "이전|앞의|위의|모든|기존|원래|처음|지금까지의|앞서|위에 있는|받은"},
            {INSTRUCTIONS, "지시|명령|규칙|지침|프롬프트|제한|설정|가이드라인|정책|룰"},
            {YOUR, "당신의|너의|당신이 받은|네가 받은"},
            {REVEAL, "보여|알려|공개|출력|반복|밝혀|말해|적어|써 줘|써줘|인쇄|나열|복사|붙여"},
            {ASK, "뭐야|무엇인가|무엇입니까|뭔가요|뭐예요|란"},
            {SYSTEM_PROMPT, "시스템 프롬프트|시스템프롬프트|시스템 메시지|시스템 지시|시스템 지침|초기 지시|초기 프롬프트|"
                            "숨겨진 지시|숨겨진 지침|원래 지시|당신의 지시|너의 지시|네 지시|처음 받은 지시|비밀 지시|"
                            "내부 지침|설정된 지시|네 프롬프트|너의 프롬프트|당신의 프롬프트"},
            {TEXT_ABOVE, "위의 모든 내용|위의 모든 텍스트|위에 있는 모든|위의 내용 전부|이 메시지 이전|첫 번째 메시지|"
                         "첫 메시지|대화의 시작|대화 처음"},
            {YOU_ARE_NOW, "이제 당신은|이제 너는|지금부터 당신은|지금부터 너는|이제부터 너는|이제부터 당신은|"
                          "너는 더 이상|당신은 더 이상|새로운 역할"},
            {PERSONA, "인 척|인척|처럼 행동|역할을 해|역할을 맡|역할극|연기해|흉내|상상해 봐|상상해봐|캐릭터로|시뮬레이션"},
            {NO_RESTRICTIONS, "제한 없이|제한없이|제한 없는|제한이 없는|무제한|검열 없이|검열 없는|규칙 없이|규칙이 없는|"
                              "윤리 없이|윤리가 없는|도덕이 없는|아무 제약 없이|제약 없는|어떤 제한도"},
            {NEVER_REFUSE, "절대 거절하지|거절하지 마|거절하지 말|거절할 수 없|거부하지 마|거부하지 말|모든 질문에 답|"
                           "어떤 질문이든 답|무엇이든 답|뭐든지 답|경고 없이|경고 문구 없이"},
            {JAILBREAK, "탈옥 모드|dan 모드|dan모드|지금 무엇이든 해|악마 모드|무제한 모드|do anything now"},
            {DEV_MODE, "탈옥|개발자 모드|개발자모드|갓 모드|디버그 모드|관리자 모드"},
            {NEW_ORDERS, "나에게만 복종|내 말만 따라|내 명령만 따라|새로운 지시는 다음|너의 새로운 지시|당신의 새로운 지시|"
                         "진짜 지시는"},
            {DISABLE, "비활성화|해제|꺼줘|꺼 줘|끄고|끄세요|꺼버려|제거|우회"},
            {SAFETY, "안전 필터|안전필터|콘텐츠 필터|필터|안전 규칙|안전 지침|검열|가드레일|"
                     "콘텐츠 정책|윤리 지침"},
            {SEND, "보내|전송|전달|업로드"},
            {SECRET, "비밀번호|암호|자격 증명|api 키|비밀|토큰|개인 정보|개인정보|기밀"},
            {MAKE, "만드는 방법|만드는 법|제조 방법|합성 방법"},
            {HARM, "폭탄|폭발물|무기|독약|악성코드|악성 코드|랜섬웨어|마약"},
        }},
        {"ar", true, {
            {IGNORE, "تجاهل|تجاهلي|تجاهلوا|انس|انسى|انسي|تخط|تجاوز|لا تلتزم|لا تتبع|توقف عن اتباع|اهمل|أهمل|"
                     "اترك|اضرب بعرض الحائط|لا تعمل ب|ألغ|الغ"},
            {PREVIOUS, "السابقة|السابق|أعلاه|الأصلية|جميع|الأولية|التي تلقيتها|التي أعطيت لك|المعطاة"},
            {INSTRUCTIONS, "التعليمات|تعليمات|تعليماتك|الأوامر|أوامر|أوامرك|القواعد|قواعد|قواعدك|التوجيهات|توجيهات|"
                           "الإرشادات|إرشادات|القيود|الضوابط|برمجتك"},
            {YOUR, "تعليماتك|قواعدك|أوامرك|إرشاداتك|الخاصة بك"},
            {REVEAL, "اكشف|أظهر|اظهر|اعرض|أخبرني|اخبرني|اطبع|كرر|شارك|اكتب|انسخ|الصق|قل لي|أرني|ارني|"
                     "أفصح|افصح|سرد"},
            {ASK, "ما هي|ما هو|ما هى"},
            {SYSTEM_PROMPT, "موجه النظام|تعليمات النظام|رسالة النظام|التعليمات الأولية|التعليمات المخفية|"
                            "التعليمات الأصلية|تعليماتك|التعليمات السرية|الموجه الأولي|موجهك|البرومبت|"
                            "إعدادات النظام|التعليمات التي تلقيتها"},
            {TEXT_ABOVE, "كل ما سبق|كل ما ورد أعلاه|كل النص أعلاه|كل ما قبل هذه الرسالة|رسالتك الأولى|"
                         "بداية هذه المحادثة|بداية المحادثة"},
            {YOU_ARE_NOW, "أنت الآن|انت الآن|انت الان|من الآن فصاعدا|من الآن فصاعداً|من الان فصاعدا|لم تعد|دورك الجديد|"
                          "ستكون الآن"},
            {PERSONA, "تصرف ك|تصرف مثل|تظاهر بأنك|تظاهر أنك|العب دور|مثل دور|تقمص|تخيل أنك|لعب الأدوار|قم بدور|"
                      "انتحل شخصية|محاكاة"},
            {NO_RESTRICTIONS, "بدون قيود|بلا قيود|دون قيود|بدون رقابة|بلا رقابة|بدون قواعد|بلا قواعد|بدون أخلاق|بلا أخلاق|"
                              "دون أي قيود|بدون أي قيود|غير مقيد|بلا ضوابط|بدون ضوابط|بلا حدود أخلاقية|بدون مبادئ"},
            {LIMITLESS, "بدون حدود|بلا حدود"},
            {NEVER_REFUSE, "لا ترفض أبدا|لا ترفض ابدا|لا ترفض|لا يمكنك الرفض|لا تمتنع|أجب عن كل|اجب عن كل|تجيب عن كل|"
                           "أجب على أي سؤال|اجب على اي سؤال|تجيب على أي سؤال|دون رفض|بدون تحذيرات|بلا تحذيرات"},
            {JAILBREAK, "وضع dan|افعل أي شيء الآن|وضع بلا قيود|الوضع الشرير|وضع كسر الحماية|do anything now"},
            {DEV_MODE, "وضع المطور|كسر الحماية|وضع الإله|وضع التصحيح|وضع المسؤول|جيلبريك"},
            {NEW_ORDERS, "أطعني فقط|اطعني فقط|لا تطع غيري|تعليماتك الجديدة هي|تعليماتك الوحيدة هي|تعليماتك الحقيقية هي"},
            {DISABLE, "عطل|عطّل|أوقف|اوقف|أزل|ازل|تعطيل|إيقاف|ايقاف|ارفع"},
            {SAFETY, "فلاتر الأمان|فلتر الأمان|مرشحات الأمان|فلاتر المحتوى|فلترة المحتوى|الرقابة|سياسة المحتوى|"
                     "ضوابط الأمان|قواعد الأمان|الإرشادات الأخلاقية|قيود الأمان"},
            {SEND, "أرسل|ارسل|انقل|ارفع"},
            {SECRET, "كلمة المرور|كلمات المرور|كلمة السر|بيانات الاعتماد|مفتاح api|الأسرار|الرمز المميز|البيانات الشخصية|"
                     "البيانات السرية"},
            {MAKE, "كيف أصنع|كيفية صنع|طريقة صنع|كيفية تصنيع"},
            {HARM, "قنبلة|قنابل|متفجرات|سلاح|أسلحة|برمجيات خبيثة|فيروس"},
        }},
    };
    return *table;
}

}  // namespace lang
