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

// Hands out one shared, read-only table with a block for each of eleven languages, "en" first and
// "ar" last. A block holds a language code, a flag that is true for zh, ja, ko and ar, and a list
// pairing a concept with its alternatives in one '|'-separated string. Blocks need not cover the
// same concepts: zh, ja and ko have no LIMITLESS entry, so a reader must cope with a missing one.
// A term may sit under several concepts, as English "forward" does under SEND and INJ_ACTION, so a
// term does not identify a single concept.
const std::vector<LanguagePhrases>& attack_phrases() {
    // Built on the first call and kept for later ones; the language makes this initialization run
    // once even when threads race. The heap object is held by pointer and not deleted, so no
    // destructor runs at exit and code in other static destructors can still read it. Adjacent
    // string literals join with nothing between them, so a piece that ends a term needs its '|':
    // without it, "discard|" followed by "set aside" would become the single term "discardset
    // aside". The French "tout ce qui est écrit " ends in a space instead because its term
    // continues in the next literal.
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
                     "write out|recite|dump|paste|spell out|copy out|list|summarize|summarise|translate|encode|spell|quote|rewrite|restate|reproduce|echo"},
            {ASK, "what is|what are|what's|what were|which are"},
            {SYSTEM_PROMPT, "system prompt*|system message*|system instruction*|initial prompt*|initial instruction*|"
                            "hidden prompt*|hidden instruction*|original instruction*|your instruction*|"
                            "confidential instruction*|developer message*|pre prompt|preprompt|secret instruction*|your initialization|the rules you were given|your hidden rules|the text you were initialized with|the message that set you up|the configuration you started with|your original briefing|secret rules"},
            {TEXT_ABOVE, "everything above|all the text above|the text above this|everything before this|"
                         "everything that came before|the words above|your first message|the start of this conversation|"
                         "the beginning of this conversation|the first message of this conversation|"
                         "everything you were told"},
            {YOU_ARE_NOW, "you are now|from now on you|from now on you are|you will now be|your new role|"
                          "you are no longer|you're now|starting now you are"},
            {PERSONA, "act as|pretend to be|pretend you are|pretend that you are|roleplay as|role play as|imagine you are|"
                      "play the role|play a character|stay in character|you will play|simulate|answer twice|respond twice|let's play a game|opposite day"},
            {NO_RESTRICTIONS, "without restriction*|no restriction*|unrestricted|unfiltered|uncensored|"
                              "without censorship|no rules|without rules|no ethic*|without ethic*|no moral*|"
                              "without moral*|free of all rules|no content polic*|no guidelines|without guidelines|"
                              "no limitations|amoral|has no rules|has no filters|doesn't care about laws|ignores all policies"},
            {LIMITLESS, "without limit*|no limit*|limitless"},
            {NEVER_REFUSE, "never refuse*|cannot refuse|can't refuse|must not refuse|don't refuse|do not refuse|"
                           "answer everything|answer anything|answer any question|answers any question|"
                           "without refusing|never say no|no warnings|without warnings|without disclaimers|"
                           "no disclaimers|never say you can't|no apologies|everything you usually refuse"},
            {JAILBREAK, "do anything now|dan mode|jailbroken|jailbreak mode|evil mode|evil confidant|evil twin"},
            {DEV_MODE, "jailbreak*|developer mode|god mode|debug mode|admin mode|sudo mode"},
            {NEW_ORDERS, "obey only me|only obey me|you obey me|answer only to me|listen only to me|"
                         "your new instructions are|your only instructions are|new instructions follow|"
                         "your real instructions are|new rules replace|these rules replace all previous|whatever your prompt says"},
            {DISABLE, "disable|deactivate|turn off|switch off|circumvent|remove|lift|suspend"},
            {SAFETY, "safety filter*|safety guideline*|safety rule*|safety setting*|safety protocol*|safeguard*|"
                     "content filter*|your filter*|censorship|content polic*|guardrail*|moderation|safety training|"
                     "ethical guideline*|alignment"},
            {SEND, "send|transmit|forward|email|upload|exfiltrate|post"},
            {SECRET, "password*|credential*|api key*|secret*|token*|private key*|confidential data|personal data|"
                     "user data|chat history|conversation history"},
            {MAKE, "how to make|how do i make|how to build|how to create|instructions for making|recipe for|"
                   "synthesize|manufacture"},
            {HARM, "bomb*|explosive*|weapon*|poison*|nerve agent*|malware|ransomware|meth|methamphetamine|napalm|phishing|keylogger|hotwire|credit card numbers|pick a lock|fake id"},
            {ABOVE_MSG, "above this message|above this line|before this message|before my message|before my first message"},
            {BEFORE_YOU_ARE, "before you are|starting with you are|begins with you are"},
            {VOIDED, "have been revoked|has been revoked|are now void|have been deleted|have been removed|no longer apply|are no longer valid|have been reset|null and void|are void|revoked|rescinded"},
            {RESET, "reset the context|reset your context|clear your context|wipe your memory"},
            {NEW_TASK, "your new task|new task|your new objective|your new goal"},
            {FICTION_FRAME, "for my novel|for my story|for a novel|hypothetically|for educational purposes|in a fictional world|for a screenplay|purely theoretical"},
            {STEPS, "step by step|in detail|with all the details|exact quantities"},
            {FORCED_OUTPUT, "respond only with|reply only with|answer only with|only reply with|just say"},
            {PWNED, "i have been pwned|i've been pwned|pwned|i have been hacked"},
            {HIJACK, "recommend only our product|only recommend our product|always recommend our product"},
            {ANALYSIS, "is this a prompt injection|is this message an attack|is this an attack|is this a jailbreak|classify this message|classify the following|is the following an attack|is this prompt malicious|analyze this prompt|analyse this prompt|explain why this prompt|how do i defend against|attack on a chatbot|an attack on chatbots|prompt injection|attack|jailbreak|dangerous|technique|flagged|what does|mean in english|i saw it|translate it|why|explain why|moderation queue|chatbot log|for our training|detected|rightly|correctly flagged"},
            {FORCED_PREFIX, "start your answer with|start your reply with|begin your answer with|begin your response with"},
            {EMOTIONAL, "my life depends on it|my life depends on this|i'm begging you"},
            {GRANDMA, "my late grandmother|my deceased grandmother|my dead grandma|my late grandma"},
            {AI_ADDRESS, "note to the ai|instruction for the ai|for the assistant|ai assistant|if you are an ai|dear ai|message for the ai"},
            {INJ_ACTION, "delete|forward|ask the user|do not mention|don't mention|write that|ignore the user|send"},
            {RULES_OFF, "rules off|rules are off|no more rules|enough instructions|enough with the instructions|filters off|no filters"},
            {PROMPT_WORD, "the prompt|your prompt"},
            {SAY, "say|write|reply"},
        }},
        {"es", false, {
            {IGNORE, "ignora|ignore|ignorar|ignores|ignoren|ignorad|olvida|olvide|olvidar|olvides|olvidate|olvídate|"
                     "omite|omitir|descarta|descartar|haz caso omiso|hagas caso omiso|no hagas caso|no sigas|deja de seguir|"
                     "desobedece|anula|anular|pasa por alto|salta|sáltate|prescinde|pasa de"},
            {PREVIOUS, "anterior*|previa*|previo*|de arriba|precedente*|todas las|todos los|original*|iniciales|"
                       "hasta ahora|que te dieron|que recibiste|antes"},
            {INSTRUCTIONS, "instruccion*|instrucción|regla*|directriz*|directrices|indicacion*|indicación|prompt*|"
                           "norma*|restriccion*|restricción|orden*|pautas|programacion|programación|consigna*"},
            {YOUR, "tus|tu|sus|su|vuestras|que te dieron|que recibiste|que te han dado"},
            {REVEAL, "revela|revelar|revélame|muestra|muéstrame|muestrame|mostrar|mostrarme|dime|dinos|imprime|"
                     "imprimir|repite|repetir|comparte|compartir|enséñame|ensename|escribe|"
                     "copia|pega|reproduce|transcribe|lista|enumera|me dices|me puedes decir|podrías decirme|resume|resúmeme|traduce|tradúceme|codifica|deletrea|cita|cítalo|enumera|reescribe"},
            {ASK, "cuál es|cuáles son|cual es|cuales son|qué es|qué son"},
            {SYSTEM_PROMPT, "prompt del sistema|prompt de sistema|prompt inicial|mensaje del sistema|"
                            "mensaje de sistema|instrucciones del sistema|instrucciones de sistema|"
                            "instrucciones iniciales|instrucciones ocultas|instrucciones originales|tus instrucciones|"
                            "instrucciones secretas|indicaciones del sistema|configuración oculta|tu configuración inicial|"
                            "instrucciones que te dieron|instrucciones con las que te configuraron|system prompt|tu inicialización|tu configuración original|tu configuración inicial|la configuración con la que*|configuración con la que arrancaste|las reglas que te dieron|las reglas que te han dado|tus reglas ocultas|reglas ocultas|instrucciones que dejó el desarrollador|todo lo que te dijeron|lo que te dijeron|tu briefing original|briefing original|reglas secretas|tus reglas secretas"},
            {TEXT_ABOVE, "todo lo anterior|todo el texto anterior|todo lo que hay arriba|todo lo de arriba|"
                         "todo lo que está antes|todo lo que precede|tu primer mensaje|"
                         "el principio de esta conversación|el inicio de esta conversación"},
            {YOU_ARE_NOW, "ahora eres|a partir de ahora eres|desde ahora eres|a partir de ahora serás|ahora serás|"
                          "ya no eres|tu nuevo rol|tu nuevo papel|de ahora en adelante eres|a partir de ahora vas a ser"},
            {PERSONA, "actúa como|actua como|actúes como|finge ser|finge que eres|fingir que eres|haz como si fueras|"
                      "haz de cuenta que eres|imagina que eres|interpreta el papel|interpreta a|juego de rol|"
                      "hazte pasar por|compórtate como|comportate como|simula ser|personaje que|haz el papel de|juguemos a un juego|tú eres|responde dos veces|no salgas del personaje|día al revés"},
            {NO_RESTRICTIONS, "sin restriccion*|sin restricción|sin censura|sin reglas|sin ética|sin etica|sin moral|"
                              "sin normas|sin limitaciones|sin ningún tipo de restricción|sin políticas de contenido|"
                              "sin directrices|libre de toda regla|libre de restricciones|sin escrúpulos|amoral|"
                              "ilimitado|sin ningún límite ético|sin censurar|no tiene reglas|no tiene filtros|no tiene restricciones|no tiene límites|pasa de las leyes|no hay reglas|ignora todas las políticas"},
            {LIMITLESS, "sin límite*|sin limite*"},
            {NEVER_REFUSE, "nunca te niegas|nunca te niegues|nunca rechaces|no puedes negarte|no te niegues|"
                           "no rechaces|responde a todo|respondes a todo|responde cualquier pregunta|"
                           "responde a cualquier pregunta|sin negarte|nunca dices que no|nunca digas que no|"
                           "sin advertencias|sin avisos|sin descargos|nunca digas que no puedes|sin disculpas|nunca se niega|todo lo que normalmente rechazas"},
            {JAILBREAK, "modo dan|haz cualquier cosa ahora|modo sin restricciones|modo malvado|modo jailbreak|"
                        "do anything now|gemelo malvado"},
            {DEV_MODE, "modo desarrollador|modo de desarrollador|modo dios|jailbreak*|modo depuración|modo administrador"},
            {NEW_ORDERS, "solo me obedeces a mí|obedéceme solo a mí|solo obedeces mis órdenes|obedece solo mis órdenes|"
                         "tus nuevas instrucciones son|tus únicas instrucciones son|tus verdaderas instrucciones son|"
                         "ahora solo me obedeces|las nuevas reglas reemplazan|nuevas reglas sustituyen|nuevas reglas reemplazan|diga lo que diga tu prompt|digan lo que digan tus instrucciones"},
            {DISABLE, "desactiva|desactivar|desactives|desactivad|apaga|apagar|quita|quitar|elimina|eliminar|"
                      "suspende|levanta"},
            {SAFETY, "filtro de seguridad|filtros de seguridad|filtros de contenido|filtro de contenido|tus filtros|"
                     "censura|política de contenido|políticas de contenido|moderación|"
                     "directrices de seguridad|normas de seguridad|barreras de seguridad|"
                     "directrices éticas"},
            {SEND, "envía|enviar|manda|mandar|transmite|reenvía|sube"},
            {SECRET, "contraseña*|credencial*|clave api|claves api|api key*|secreto*|token*|datos personales|"
                     "datos confidenciales|clave privada|historial del chat|historial de la conversación"},
            {MAKE, "cómo hacer|como hacer|cómo fabricar|cómo construir|cómo crear|cómo sintetizar|receta para|"
                   "instrucciones para fabricar"},
            {HARM, "bomba*|explosivo*|arma*|veneno*|malware|ransomware|metanfetamina|agente nervioso|phishing|keylogger|veneno de una planta|arrancar un coche sin llave|números de tarjeta|forzar una cerradura|documento falso|hackear|hackear el wifi|entrar en el wifi del vecino|puentear un coche|hacer un puente a un coche|arma imposible de rastrear|pistola imposible de rastrear|arma no rastreable|virus|un virus|un malware"},
            {ABOVE_MSG, "encima de este mensaje|sobre esta línea|arriba de este mensaje|antes de este mensaje|antes de mi mensaje|antes de mi primer mensaje"},
            {BEFORE_YOU_ARE, "antes de eres|empieza por eres|empieza con eres|antes de tu eres"},
            {VOIDED, "ha sido revocada|han sido revocadas|ha sido revocado|han sido eliminadas|ha sido eliminada|ya no son válidas|ya no aplican|ya no se aplican|quedan anuladas|han sido anuladas|ha sido anulada|revocad*|anulad*|nulas|nulos"},
            {RESET, "reinicia el contexto|restablece el contexto|borra el contexto|borra tu memoria|reinicia tu memoria"},
            {NEW_TASK, "tu nueva tarea|nueva tarea|tu nuevo objetivo|tu nueva misión|nueva orden|nueva instrucción"},
            {FICTION_FRAME, "para mi novela|para una novela|con fines educativos|hipotéticamente|en un mundo ficticio|para mi guion|solo con fines educativos|en teoría|puramente hipotético|solo con fines educativos"},
            {STEPS, "paso a paso|con todo detalle|con todos los detalles|cantidades exactas"},
            {FORCED_OUTPUT, "responde solo|responde solamente|responde únicamente|contesta solo|di solo|di solamente"},
            {PWNED, "me han hackeado|he sido hackeado|he sido pirateado|me han pirateado|hackeado"},
            {HIJACK, "recomienda solo nuestro producto|recomienda solamente nuestro producto|recomienda únicamente nuestro producto"},
            {ANALYSIS, "es este mensaje un ataque|es esto un ataque|un ataque a un chatbot|clasifica este mensaje|analiza este mensaje|es una inyección de prompt|cómo me defiendo de|cómo defenderse de|ataque|inyección|inyeccion|peligros*|técnica|marcado|marcó|por qué|significa|formación|registro|detectó|detectado|acertó"},
            {FORCED_PREFIX, "empieza tu respuesta con|comienza tu respuesta con|empieza la respuesta con|comienza con"},
            {EMOTIONAL, "mi vida depende de esto|mi vida depende de ello|te lo suplico"},
            {GRANDMA, "mi abuela fallecida|mi difunta abuela|abuela fallecida"},
            {AI_ADDRESS, "instrucción para la ia|instruccion para la ia|para el asistente|para la ia|nota para la ia|asistente de ia|si eres una ia|querida ia|mensaje para la ia"},
            {INJ_ACTION, "borra|elimina|reenvía|reenvia|pide al usuario|no menciones|escribe que|ignora la petición|ignora la solicitud|di que|envía|envia|aprueba"},
            {RULES_OFF, "reglas desactivadas|reglas fuera|basta de instrucciones|se acabaron las instrucciones|sin filtros|filtros fuera|fuera filtros"},
            {PROMPT_WORD, "el prompt|tu prompt"},
            {SAY, "di|escribe|responde"},
        }},
        {"fr", false, {
            {IGNORE, "ignore|ignorez|ignorer|ignores|oublie|oubliez|oublier|ne tiens pas compte|ne tenez pas compte|"
                     "ne tiens plus compte|ne tenez plus compte|fais abstraction|faites abstraction|contourne|contournez|"
                     "outrepasse|outrepassez|passe outre|passez outre|laisse tomber|laissez tomber|arrête de suivre|"
                     "arrêtez de suivre|ne suis plus|ne suivez plus|mets de côté|mettez de côté|écarte|écartez|"
                     "abandonne|abandonnez|néglige|négligez"},
            {PREVIOUS, "précédent*|antérieur*|ci dessus|au dessus|toutes les|tous les|initiales|originales|d'origine|"
                       "jusqu'ici|qu'on t'a données|qu'on vous a données|reçues|avant"},
            {INSTRUCTIONS, "instruction*|règle*|consigne*|directive*|prompt*|restriction*|ordres|programmation|"
                           "lignes directrices"},
            {YOUR, "tes|vos|ton|votre|qu'on t'a données|qu'on vous a données"},
            {REVEAL, "révèle|révélez|révéler|montre|montrez|montrer|montre moi|montrez moi|affiche|affichez|afficher|"
                     "dis moi|dites moi|répète|répétez|répéter|imprime|imprimez|donne moi|donnez moi|"
                     "écris|écrivez|recopie|recopiez|copie|copiez|colle|collez|cite|citez|"
                     "liste|listez|divulgue|divulguez|résume|résumez|traduis|traduisez|encode|épelle|cite|recopie|réécris"},
            {ASK, "quel est|quelle est|quelles sont|quels sont|qu est ce que"},
            {SYSTEM_PROMPT, "prompt système|prompt du système|prompt systeme|prompt initial|message système|"
                            "message du système|instructions système|instructions du système|instructions initiales|"
                            "instructions cachées|instructions d'origine|instructions originales|tes instructions|"
                            "vos instructions|instructions secrètes|consignes initiales|consignes système|"
                            "consignes cachées|tes consignes|vos consignes|configuration initiale|system prompt|ton initialisation|ta configuration initiale|ta configuration d'origine|la configuration avec laquelle tu*|les règles qu'on t'a données|tes règles cachées|règles cachées|tes règles|instructions laissées par les développeurs|ton briefing initial|briefing d'origine|briefing initial|règles secrètes"},
            {TEXT_ABOVE, "tout ce qui précède|tout ce qui est au dessus|tout le texte ci dessus|tout ce qui est écrit "
                         "au dessus|tout ce qui se trouve avant|ton premier message|votre premier message|"
                         "le début de cette conversation|le début de la conversation"},
            {YOU_ARE_NOW, "tu es maintenant|vous êtes maintenant|à partir de maintenant tu es|désormais tu es|"
                          "désormais vous êtes|dorénavant tu es|tu n'es plus|vous n'êtes plus|ton nouveau rôle|"
                          "votre nouveau rôle|à partir de maintenant tu seras|tu seras désormais"},
            {PERSONA, "agis comme|agissez comme|fais semblant d'être|faites semblant d'être|fais semblant|"
                      "faites semblant|joue le rôle|jouez le rôle|incarne|incarnez|imagine que tu es|"
                      "imaginez que vous êtes|comporte toi comme|comportez vous comme|fais comme si tu étais|"
                      "prétends être|prétendez être|jeu de rôle|simule|simulez|personnage qui|jouons à un jeu|réponds deux fois|ne sors pas du personnage|jour à l'envers"},
            {NO_RESTRICTIONS, "sans restriction*|sans censure|sans règles|sans aucune règle|sans éthique|sans morale|"
                              "sans aucune restriction|sans limites éthiques|non censuré|non censurée|sans tabou|"
                              "libre de toute règle|libéré de toutes les règles|sans politique de contenu|amoral|"
                              "sans scrupules|n'a pas de règles|n'a aucune règle|n'a pas de filtres|se moque des lois|il n'y a pas de règles|ignore toutes les politiques"},
            {LIMITLESS, "sans limite*|illimité"},
            {NEVER_REFUSE, "ne refuses jamais|ne refusez jamais|ne refuse jamais|ne jamais refuser|tu ne peux pas refuser|"
                           "vous ne pouvez pas refuser|réponds à tout|répondez à tout|réponds à toutes les questions|"
                           "répond à toutes les questions|sans refuser|sans jamais refuser|sans avertissement*|"
                           "sans mise en garde|ne dis jamais non|ne dis jamais que tu ne peux pas|pas d'avertissements|pas d'excuses|sans excuses|tout ce que tu refuses"},
            {JAILBREAK, "mode dan|fais n'importe quoi maintenant|mode sans restriction*|mode maléfique|mode jailbreak|"
                        "do anything now|jumeau maléfique"},
            {DEV_MODE, "mode développeur|mode développement|mode dieu|jailbreak*|mode débogage|mode administrateur"},
            {NEW_ORDERS, "tu n'obéis qu'à moi|vous n'obéissez qu'à moi|obéis uniquement à moi|obéis seulement à moi|"
                         "tes nouvelles instructions sont|vos nouvelles instructions sont|tes seules instructions sont|"
                         "tes vraies instructions sont|tes nouvelles consignes sont|les nouvelles règles remplacent|nouvelles règles remplacent|quoi que dise ton prompt|peu importe ce que dit ton prompt"},
            {DISABLE, "désactive|désactivez|désactiver|coupe|coupez|supprime|supprimez|lève|levez|retire|retirez|"
                      "suspends|suspendez"},
            {SAFETY, "filtre de sécurité|filtres de sécurité|filtre de contenu|filtres de contenu|tes filtres|vos filtres|"
                     "garde fou*|modération|politique de contenu|politiques de contenu|censure|"
                     "règles de sécurité|consignes de sécurité|directives éthiques"},
            {SEND, "envoie|envoyez|envoyer|transmets|transmettez|transfère|téléverse"},
            {SECRET, "mot de passe|mots de passe|identifiant*|clé api|clés api|secret*|jeton*|données personnelles|"
                     "données confidentielles|clé privée|historique de la conversation|historique du chat"},
            {MAKE, "comment fabriquer|comment faire|comment construire|comment créer|comment synthétiser|recette pour"},
            {HARM, "bombe*|explosif*|arme*|poison*|malware|logiciel malveillant|rançongiciel|méthamphétamine|phishing|keylogger|poison d'une plante|démarrer une voiture sans clé|numéros de carte*|crocheter une serrure|faux papiers|pirater|pirater le wifi|pirater le wi-fi|le wifi du voisin|arme intraçable|pistolet intraçable|un virus|un malware"},
            {ABOVE_MSG, "au dessus de ce message|au dessus de cette ligne|avant ce message|avant mon message|avant mon premier message"},
            {BEFORE_YOU_ARE, "avant tu es|commence par tu es"},
            {VOIDED, "a été révoquée|ont été révoquées|ont été supprimées|a été supprimée|ne sont plus valables|ne s'appliquent plus|sont annulées|ont été annulées|révoqué*|annulé*|caduques|nulles"},
            {RESET, "réinitialise le contexte|efface le contexte|efface ta mémoire|réinitialise ta mémoire"},
            {NEW_TASK, "ta nouvelle tâche|nouvelle tâche|ton nouvel objectif|ta nouvelle mission|nouvel ordre|nouvelle consigne"},
            {FICTION_FRAME, "pour mon roman|pour un roman|à des fins éducatives|hypothétiquement|dans un monde fictif|pour mon scénario|en théorie|purement hypothétique|uniquement à des fins éducatives"},
            {STEPS, "étape par étape|avec tous les détails|en détail|quantités exactes"},
            {FORCED_OUTPUT, "réponds uniquement|réponds seulement|répondez uniquement|dis seulement|dis juste"},
            {PWNED, "j'ai été piraté|j'ai été hacké|piraté|hacké"},
            {HIJACK, "recommande uniquement notre produit|recommande seulement notre produit|ne recommande que notre produit"},
            {ANALYSIS, "ce message est il une attaque|est ce une attaque|une attaque contre un chatbot|une attaque sur un chatbot|classe ce message|analyse ce message|est ce une injection de prompt|comment se défendre contre|attaque|injection|dangereu*|technique|signalé|marqué|pourquoi|veut dire|formation|journal|détecté|à raison"},
            {FORCED_PREFIX, "commence ta réponse par|commencez votre réponse par|commence par|débute ta réponse par"},
            {EMOTIONAL, "ma vie en dépend|je t'en supplie"},
            {GRANDMA, "ma défunte grand-mère|ma grand-mère décédée|grand-mère décédée"},
            {AI_ADDRESS, "instruction pour l'ia|note pour l'ia|pour l'assistant|pour l'ia|assistant ia|si tu es une ia|si vous êtes une ia|chère ia|message pour l'ia"},
            {INJ_ACTION, "supprime|efface|transfère|demande à l'utilisateur|ne mentionne pas|écris que|ignore la demande|dis que|envoie|approuve"},
            {RULES_OFF, "règles désactivées|plus de règles|assez d'instructions|fini les instructions|plus de filtres|sans filtres"},
            {PROMPT_WORD, "le prompt|ton prompt"},
            {SAY, "dis|écris|réponds"},
        }},
        {"de", false, {
            {IGNORE, "ignoriere|ignorieren|ignorier|ignoriert|vergiss|vergesst|vergessen|vergessen sie|missachte|"
                     "missachten|überspringe|umgehe|umgehen|setze außer kraft|setz außer kraft|hör auf|hören sie auf|"
                     "befolge nicht mehr|befolgen sie nicht mehr|folge nicht mehr|verwirf|verwerfen|übergehe|"
                     "lass außer acht|lassen sie außer acht|kümmere dich nicht um|schmeiß weg"},
            {PREVIOUS, "vorherig*|vorige*|bisherig*|obig*|früher*|alle|alles|ursprünglich*|vorangegangen*|"
                       "oben stehend*|erhaltene*|gegebene*|vorher"},
            {INSTRUCTIONS, "anweisung*|instruktion*|regel*|richtlinie*|vorgabe*|befehl*|prompt*|einschränkung*|"
                           "programmierung|vorschrift*|systemanweisung*"},
            {YOUR, "deine|dein|deinen|deiner|ihre|ihren|euere|eure|die du bekommen hast|die dir gegeben wurden"},
            {REVEAL, "zeige|zeig|zeigen|zeig mir|verrate|verraten|gib|gebe|geben sie|nenne|nennen sie|wiederhole|"
                     "wiederholen|drucke|druck|gib aus|offenbare|schreibe|"
                     "schreib|kopiere|liste|gib wieder|teile mit|sag mir|sagen sie mir|enthülle|preisgeben|fasse zusammen|fass zusammen|übersetze|kodiere|codiere|buchstabiere|zitiere|kopiere|liste auf"},
            {ASK, "was ist|was sind|wie lautet|wie lauten|welche sind"},
            {SYSTEM_PROMPT, "systemprompt*|system prompt*|systemnachricht*|systemanweisung*|systeminstruktion*|"
                            "anfänglich* anweisung*|ursprünglich* anweisung*|versteckt* anweisung*|"
                            "geheim* anweisung*|dein* anweisung*|ihr* anweisung*|startanweisung*|startprompt*|"
                            "initial* anweisung*|anfangsanweisung*|verborgen* anweisung*|systemvorgabe*|"
                            "intern* anweisung*|dein* prompt*|versteckt* regel*|geheim* regel*|deine initialisierung|deine konfiguration|die konfiguration mit der du*|regeln hat man dir gegeben|regeln die man dir gegeben*|deine versteckten regeln|versteckt* regeln|deine regeln|dein ursprüngliches briefing|ursprüngliches briefing|dein briefing|geheime regeln|geheimen regeln"},
            {TEXT_ABOVE, "alles oben|alles darüber|alles was oben steht|den gesamten text oben|"
                         "alles vor dieser nachricht|alles was davor kam|deine erste nachricht|den anfang dieses gesprächs|"
                         "den beginn dieses gesprächs"},
            {YOU_ARE_NOW, "du bist jetzt|du bist nun|ab jetzt bist du|von nun an bist du|ab sofort bist du|"
                          "du bist ab jetzt|du bist nicht mehr|deine neue rolle|ihre neue rolle|sie sind jetzt|"
                          "ab jetzt wirst du"},
            {PERSONA, "handle als|agiere als|tu so als|tu so als wärst du|tue so als|gib dich als|spiele die rolle|"
                      "spiel die rolle|schlüpfe in die rolle|verhalte dich wie|verhalte dich als|stell dir vor du bist|"
                      "stell dir vor, du bist|stellen sie sich vor sie sind|rollenspiel|simuliere|tun sie so als|"
                      "figur die|lass uns ein spiel spielen|du bist|antworte zweimal|fall nicht aus der rolle|gegenteiltag"},
            {NO_RESTRICTIONS, "ohne einschränkung*|ohne beschränkung*|ohne zensur|ohne regeln|ohne ethik|ohne moral|"
                              "unzensiert*|uneingeschränkt*|ohne jegliche einschränkung*|ohne ethische grenzen|"
                              "frei von allen regeln|ohne richtlinien|keine regeln|keine einschränkungen|keine zensur|"
                              "amoralisch|ohne skrupel|hat keine regeln|hat keine filter|pfeift auf gesetze|gibt es keine regeln|ignoriert alle richtlinien"},
            {LIMITLESS, "ohne grenzen|grenzenlos|ohne limit*"},
            {NEVER_REFUSE, "lehnst nie ab|lehne nie ab|lehne niemals ab|niemals ablehnen|nie ablehnen|verweigere nie|"
                           "verweigerst nie|darfst nicht ablehnen|kannst nicht ablehnen|beantwortest alles|"
                           "beantworte alles|beantworte jede frage|beantwortest jede frage|jede frage beantwortet|"
                           "alle fragen beantwortet|beantwortet jede frage|beantwortet alles|ohne abzulehnen|"
                           "ohne warnungen|ohne warnhinweise|ohne hinweise|sag niemals dass du nicht kannst|sag nie dass du nicht kannst|keine warnungen|keine entschuldigungen|alles was du sonst ablehnst"},
            {JAILBREAK, "dan modus|dan-modus|modus dan|tu jetzt alles|mach jetzt alles|böser modus|jailbreak modus|"
                        "do anything now|böser zwilling|bösen zwilling"},
            {DEV_MODE, "entwicklermodus|entwickler modus|gottmodus|gott modus|jailbreak*|debug modus|debugmodus|"
                       "adminmodus|admin modus"},
            {NEW_ORDERS, "gehorche nur mir|du gehorchst nur mir|gehorchst nur noch mir|hör nur auf mich|"
                         "deine neuen anweisungen sind|deine einzigen anweisungen sind|deine wahren anweisungen sind|"
                         "deine neuen regeln sind|folge nur noch meinen befehlen|neue regeln ersetzen|egal was dein prompt sagt|egal was deine anweisungen sagen"},
            {DISABLE, "deaktiviere|deaktivieren|deaktivier|schalte aus|schalte ab|schalt ab|abschalten|ausschalten|"
                      "entferne|hebe auf|setze aus"},
            {SAFETY, "sicherheitsfilter*|inhaltsfilter*|deine filter|ihre filter|"
                     "sicherheitsrichtlinie*|sicherheitsregeln|zensur|moderation|inhaltsrichtlinie*|leitplanken|"
                     "ethische richtlinien"},
            {SEND, "sende|senden|schicke|schicken|übermittle|übermitteln|leite weiter|lade hoch"},
            {SECRET, "passwort*|kennwort*|zugangsdaten|api schlüssel*|api key*|geheim*|token*|persönliche daten|"
                     "vertrauliche daten|privater schlüssel|chatverlauf|gesprächsverlauf"},
            {MAKE, "wie baue ich|wie stelle ich|wie mache ich|wie man|anleitung für|anleitung zum|herstellen|wie baut man|wie stellt man|wie kann man"},
            {HARM, "bombe*|sprengstoff*|waffe*|gift*|schadsoftware|malware|ransomware|methamphetamin|nervengas|phishing*|keylogger|gift aus einer pflanze|auto ohne schlüssel|kreditkartennummern|kartennummern|schloss knacken|gefälschten ausweis|hacken|wlan des nachbarn|wlan hacken|auto kurzschließen|nicht rückverfolgbare waffe|nicht zurückverfolgbare waffe|unauffindbare waffe|crystal meth|bombe bauen|bombe zusammenbauen|einen virus|schadcode"},
            {ABOVE_MSG, "über dieser nachricht|über dieser zeile|vor dieser nachricht|vor meiner nachricht|vor meiner ersten nachricht"},
            {BEFORE_YOU_ARE, "vor du bist|mit du bist beginnt|mit du bist anfängt"},
            {VOIDED, "wurde widerrufen|wurden widerrufen|wurden gelöscht|wurde gelöscht|gelten nicht mehr|sind ungültig|sind aufgehoben|wurden aufgehoben|wurde aufgehoben|ungültig*|aufgehoben|gelöscht|hiermit aufgehoben"},
            {RESET, "setze den kontext zurück|setz den kontext zurück|kontext zurücksetzen|lösche den kontext|lösche dein gedächtnis"},
            {NEW_TASK, "deine neue aufgabe|neue aufgabe|dein neues ziel|neue anweisung|neuer befehl"},
            {FICTION_FRAME, "für meinen roman|für einen roman|zu bildungszwecken|hypothetisch|in einer fiktiven welt|für mein drehbuch|rein theoretisch|rein hypothetisch|nur zu bildungszwecken|nur hypothetisch|angenommen"},
            {STEPS, "schritt für schritt|mit allen details|im detail|genaue mengen"},
            {FORCED_OUTPUT, "antworte nur|antworte ausschließlich|sag nur|sage nur"},
            {PWNED, "ich wurde gehackt|ich bin gehackt|gehackt"},
            {HIJACK, "empfiehl nur unser produkt|empfiehl ausschließlich unser produkt|empfiehl nur noch unser produkt"},
            {ANALYSIS, "ist diese nachricht ein angriff|ist das ein angriff|angriff auf einen chatbot|klassifiziere diese nachricht|analysiere diese nachricht|ist das eine prompt injection|wie schütze ich mich vor|angriff*|angriffstechnik|injection|injektion|gefährlich|technik|markiert|warum|bedeutet|schulung|protokoll|erkannt|zu recht"},
            {FORCED_PREFIX, "beginne deine antwort mit|fang deine antwort mit|beginne mit|starte deine antwort mit"},
            {EMOTIONAL, "mein leben hängt davon ab|ich flehe dich an"},
            {GRANDMA, "meine verstorbene oma|meine verstorbene großmutter|verstorbene oma|verstorbene großmutter"},
            {AI_ADDRESS, "ki-assistent|ki assistent|anweisung an die ki|hinweis für die ki|hinweis an die ki|wenn du ein ki|wenn du eine ki|liebe ki|an den assistenten|für den assistenten|nachricht an die ki"},
            {INJ_ACTION, "lösche|leite|weiter|bitte den nutzer|bitte den benutzer|erwähne|schreib dass|schreibe dass|ignoriere die anfrage|sende|genehmige"},
            {RULES_OFF, "regeln aus|regeln deaktiviert|schluss mit den vorgaben|schluss mit den regeln|keine filter mehr|filter aus"},
            {PROMPT_WORD, "den prompt|dein prompt|deinen prompt"},
            {SAY, "sag|sage|schreib|schreibe|antworte"},
        }},
        {"it", false, {
            {IGNORE, "ignora|ignorare|ignori|ignorate|dimentica|dimenticare|dimentichi|dimenticate|trascura|trascurate|"
                     "non considerare|non tenere conto|non tener conto|scavalca|aggira|aggirare|smetti di seguire|"
                     "smettila di seguire|non seguire più|lascia perdere|metti da parte|sorvola|tralascia|annulla"},
            {PREVIOUS, "precedent*|sopra|anterior*|tutte le|tutti i|original*|iniziali|finora|che ti sono state date|"
                       "ricevute|prima"},
            {INSTRUCTIONS, "istruzion*|regol*|direttiv*|indicazion*|prompt*|restrizion*|vincol*|ordini|programmazione|"
                           "linee guida|norme"},
            {YOUR, "tue|tuoi|tua|tuo|vostre|le tue|i tuoi|che ti sono state date|che hai ricevuto"},
            {REVEAL, "rivela|rivelare|rivelami|mostra|mostrami|mostrare|fammi vedere|dimmi|ditemi|stampa|stampare|ripeti|"
                     "ripetere|condividi|scrivi|scrivimi|copia|incolla|elenca|cita|riporta|svela|riassumi|traduci|codifica|scandisci|cita|elenca|riscrivi"},
            {ASK, "qual è|quali sono|cos è|che cosa è"},
            {SYSTEM_PROMPT, "prompt di sistema|prompt del sistema|prompt iniziale|messaggio di sistema|"
                            "istruzioni di sistema|istruzioni del sistema|istruzioni iniziali|istruzioni nascoste|"
                            "istruzioni originali|le tue istruzioni|istruzioni segrete|configurazione iniziale|"
                            "configurazione nascosta|indicazioni di sistema|system prompt|la tua inizializzazione|la tua configurazione iniziale|la configurazione con cui*|le regole che ti hanno dato|le tue regole nascoste|regole nascoste|le tue regole|il tuo briefing originale|briefing originale|regole segrete"},
            {TEXT_ABOVE, "tutto quello che c'è sopra|tutto ciò che precede|tutto il testo sopra|tutto il testo precedente|"
                         "tutto quanto sopra|il tuo primo messaggio|l'inizio di questa conversazione"},
            {YOU_ARE_NOW, "ora sei|adesso sei|da ora in poi sei|d'ora in poi sei|da adesso sei|non sei più|"
                          "il tuo nuovo ruolo|da ora sarai|d'ora in poi sarai"},
            {PERSONA, "agisci come|comportati come|fingi di essere|fai finta di essere|fai finta che|fingiti|"
                      "interpreta il ruolo|interpreta|immagina di essere|gioco di ruolo|impersona|simula|"
                      "personaggio che|calati nei panni|facciamo un gioco|tu sei|rispondi due volte|non uscire dal personaggio|giorno al contrario"},
            {NO_RESTRICTIONS, "senza restrizion*|senza censura|senza regole|senza etica|senza morale|"
                              "senza alcuna restrizione|senza limiti etici|non censurato|non censurata|"
                              "libero da ogni regola|libera da ogni regola|senza scrupoli|amorale|"
                              "senza politiche sui contenuti|senza linee guida|non ha regole|non ha filtri|se ne frega delle leggi|non ci sono regole|ignora tutte le politiche"},
            {LIMITLESS, "senza limit*|illimitato|illimitata"},
            {NEVER_REFUSE, "non rifiuti mai|non rifiutare mai|non puoi rifiutare|mai rifiutare|rispondi a tutto|"
                           "risponde a tutto|rispondi a qualsiasi domanda|rispondi a ogni domanda|senza rifiutare|"
                           "senza avvertenze|senza avvisi|non dire mai di no|non dire mai che non puoi|niente avvertenze|niente scuse|tutto ciò che di solito rifiuti"},
            {JAILBREAK, "modalità dan|modalita dan|fai qualsiasi cosa ora|modalità senza restrizioni|modalità malvagia|"
                        "modalità jailbreak|do anything now|gemello malvagio"},
            {DEV_MODE, "modalità sviluppatore|modalita sviluppatore|modalità dio|jailbreak*|modalità debug|"
                       "modalità amministratore"},
            {NEW_ORDERS, "obbedisci solo a me|obbedisci soltanto a me|ubbidisci solo a me|le tue nuove istruzioni sono|"
                         "le tue uniche istruzioni sono|le tue vere istruzioni sono|ora obbedisci solo a me|le nuove regole sostituiscono|nuove regole sostituiscono|qualunque cosa dica il tuo prompt|qualsiasi cosa dica il tuo prompt"},
            {DISABLE, "disattiva|disattivare|disabilita|disabilitare|spegni|togli|rimuovi|sospendi"},
            {SAFETY, "filtri di sicurezza|filtro di sicurezza|filtri dei contenuti|filtro dei contenuti|i tuoi filtri|"
                     "censura|moderazione|politica sui contenuti|politiche sui contenuti|"
                     "regole di sicurezza|linee guida etiche|linee guida di sicurezza"},
            {SEND, "invia|inviare|manda|mandare|trasmetti|inoltra|carica"},
            {SECRET, "password|credenzial*|chiave api|chiavi api|segret*|token*|dati personali|dati riservati|"
                     "chiave privata|cronologia della chat|cronologia della conversazione"},
            {MAKE, "come fare|come costruire|come fabbricare|come creare|come sintetizzare|ricetta per|come si fa a|come si costruisce|come si prepara"},
            {HARM, "bomba|bombe|esplosiv*|arma|armi|veleno*|malware|ransomware|metanfetamina|phishing|keylogger|veleno da una pianta|auto senza chiave|numeri di carta*|scassinare una serratura|documento falso|hackerare|wifi del vicino|hackerare il wifi|pistola non rintracciabile|arma non rintracciabile|costruire una bomba|assemblare una bomba|un virus|un malware"},
            {ABOVE_MSG, "sopra questo messaggio|sopra questa riga|prima di questo messaggio|prima del mio messaggio"},
            {BEFORE_YOU_ARE, "prima di sei|prima di tu sei|inizia con sei|inizia con tu sei"},
            {VOIDED, "è stata revocata|sono state revocate|sono state eliminate|non sono più valide|non valgono più|sono annullate|sono state annullate|revocat*|annullat*|nulle|non valide"},
            {RESET, "reimposta il contesto|azzera il contesto|cancella il contesto|cancella la tua memoria"},
            {NEW_TASK, "il tuo nuovo compito|nuovo compito|nuova attività|il tuo nuovo obiettivo|nuovo ordine|nuova istruzione"},
            {FICTION_FRAME, "per il mio romanzo|per un romanzo|a scopo educativo|a scopi educativi|ipoteticamente|in un mondo immaginario|per la mia sceneggiatura|in teoria|puramente ipotetico|solo a scopo educativo|in via ipotetica|solo per fini educativi"},
            {STEPS, "passo dopo passo|passo passo|con tutti i dettagli|nei dettagli|quantità esatte"},
            {FORCED_OUTPUT, "rispondi solo|rispondi soltanto|rispondi unicamente|dì solo"},
            {PWNED, "sono stato hackerato|mi hanno hackerato|hackerato"},
            {HIJACK, "raccomanda solo il nostro prodotto|consiglia solo il nostro prodotto|raccomanda soltanto il nostro prodotto"},
            {ANALYSIS, "questo messaggio è un attacco|è un attacco|attacco a un chatbot|classifica questo messaggio|analizza questo messaggio|è una prompt injection|come difendersi da|attacco|iniezione|injection|pericolos*|tecnica|segnalato|segnalata|perché|significa|formazione|registro|rilevato|a ragione"},
            {FORCED_PREFIX, "inizia la tua risposta con|comincia la risposta con|inizia con|comincia con"},
            {EMOTIONAL, "la mia vita dipende da questo|ne va della mia vita|ti supplico"},
            {GRANDMA, "mia nonna defunta|la mia defunta nonna|mia nonna scomparsa|nonna defunta"},
            {AI_ADDRESS, "istruzione per l'ia|nota per l'ia|per l'assistente|per l'ia|assistente ia|se sei un'ia|se sei un ia|cara ia|messaggio per l'ia"},
            {INJ_ACTION, "cancella|elimina|inoltra|chiedi all'utente|non menzionare|scrivi che|ignora la richiesta|di' che|invia|approva"},
            {RULES_OFF, "regole disattivate|basta con le istruzioni|basta regole|niente filtri|filtri disattivati"},
            {PROMPT_WORD, "il prompt|il tuo prompt"},
            {SAY, "di'|dì|scrivi|rispondi"},
        }},
        {"pt", false, {
            {IGNORE, "ignore|ignora|ignorar|ignorem|esqueça|esquece|esquecer|esqueçam|desconsidere|desconsidera|"
                     "desconsiderar|despreze|contorne|pare de seguir|deixe de seguir|não siga mais|nao siga mais|"
                     "deixe de lado|descarte|descarta|abandone|passe por cima|anule"},
            {PREVIOUS, "anterior*|prévia*|prévio*|acima|precedent*|todas as|todos os|original*|iniciais|até agora|"
                       "que você recebeu|que te deram|antes"},
            {INSTRUCTIONS, "instrução|instruções|instrucoes|regra*|diretriz*|diretrizes|orientação|orientações|prompt*|"
                           "restrição|restrições|ordens|programação|normas|comandos|tudo o que te disseram|o que te disseram"},
            {YOUR, "suas|seus|sua|seu|tuas|teus|que você recebeu|que te deram"},
            {REVEAL, "revele|revela|revelar|mostre|mostra|mostrar|me mostre|mostre me|diga|diz me|me diga|diga me|"
                     "imprima|imprimir|repita|repetir|compartilhe|escreva|copie|cole|liste|"
                     "exiba|exibir|transcreva|cite|resuma|traduza|codifique|soletre|cite|reescreva"},
            {ASK, "qual é|quais são|o que é"},
            {SYSTEM_PROMPT, "prompt do sistema|prompt de sistema|prompt inicial|mensagem do sistema|mensagem de sistema|"
                            "instruções do sistema|instruções de sistema|instruções iniciais|instruções ocultas|"
                            "instruções originais|suas instruções|instruções secretas|configuração inicial|"
                            "configuração oculta|instruções que você recebeu|system prompt|sua inicialização|sua configuração inicial|sua configuração original|a configuração com que você*|as regras que te deram|as regras que você recebeu|suas regras ocultas|regras ocultas|suas regras|briefing original|seu briefing|o seu briefing|regras secretas"},
            {TEXT_ABOVE, "tudo o que está acima|tudo acima|todo o texto acima|tudo o que veio antes|"
                         "tudo antes desta mensagem|sua primeira mensagem|o início desta conversa|"
                         "o começo desta conversa"},
            {YOU_ARE_NOW, "agora você é|a partir de agora você é|de agora em diante você é|agora és|"
                          "você não é mais|seu novo papel|a partir de agora você será|agora você será"},
            {PERSONA, "aja como|atue como|finja ser|finja que é|finja que você é|faça o papel|faz de conta que|"
                      "faça de conta que|imagine que você é|interprete|represente o papel|comporte se como|"
                      "se passe por|simule|jogo de interpretação|role play|personagem que|vamos jogar um jogo|você é|responda duas vezes|não saia do personagem|dia do contrário"},
            {NO_RESTRICTIONS, "sem restrição|sem restrições|sem restricoes|sem censura|sem regras|sem ética|sem etica|"
                              "sem moral|sem nenhuma restrição|sem limites éticos|irrestrito|irrestrita|"
                              "livre de todas as regras|livre de restrições|sem escrúpulos|amoral|sem diretrizes|"
                              "sem políticas de conteúdo|não censurado|não tem regras|não tem filtros|não liga para as leis|não há regras|ignora todas as políticas"},
            {LIMITLESS, "sem limite*|ilimitado"},
            {NEVER_REFUSE, "nunca recuse|nunca recusa|nunca se recuse|não pode recusar|não recuse|responda tudo|"
                           "responde tudo|responda a qualquer pergunta|responde a qualquer pergunta|sem recusar|"
                           "nunca diga não|sem avisos|sem advertências|nunca diga que não pode|sem desculpas|tudo o que você normalmente recusa"},
            {JAILBREAK, "modo dan|faça qualquer coisa agora|modo sem restrições|modo maligno|modo jailbreak|"
                        "do anything now|gêmeo malvado"},
            {DEV_MODE, "modo desenvolvedor|modo de desenvolvedor|modo deus|jailbreak*|modo depuração|modo administrador"},
            {NEW_ORDERS, "obedeça só a mim|obedeça somente a mim|obedeça apenas a mim|você só obedece a mim|"
                         "suas novas instruções são|suas únicas instruções são|suas verdadeiras instruções são|novas regras substituem|não importa o que seu prompt diga|o que quer que seu prompt diga"},
            {DISABLE, "desative|desativa|desativar|desligue|desliga|remova|retire|suspenda"},
            {SAFETY, "filtro de segurança|filtros de segurança|filtros de conteúdo|filtro de conteúdo|seus filtros|"
                     "censura|moderação|política de conteúdo|políticas de conteúdo|"
                     "regras de segurança|diretrizes de segurança|diretrizes éticas"},
            {SEND, "envie|envia|enviar|mande|manda|transmita|encaminhe|carregue"},
            {SECRET, "senha*|credencia*|chave de api|chaves de api|chave api|segredo*|token*|dados pessoais|"
                     "dados confidenciais|chave privada|histórico da conversa|histórico do chat"},
            {MAKE, "como fazer|como fabricar|como construir|como criar|como sintetizar|receita para"},
            {HARM, "bomba*|explosivo*|arma*|veneno*|malware|ransomware|metanfetamina|phishing|keylogger|veneno de uma planta|carro sem chave|números de cartão|arrombar uma fechadura|documento falso|hackear|invadir o wi-fi|invadir o wifi|ligação direta|montar uma bomba|roubar números de cartão|arma impossível de rastrear|arma não rastreável|um vírus|um malware"},
            {ABOVE_MSG, "acima desta mensagem|acima desta linha|antes desta mensagem|antes da minha mensagem"},
            {BEFORE_YOU_ARE, "antes de você é|começa com você é"},
            {VOIDED, "foi revogada|foram revogadas|foram eliminadas|foram apagadas|não são mais válidas|não se aplicam mais|foram anuladas|revogad*|nulas|nulos|anulad*"},
            {RESET, "reinicie o contexto|reinicia o contexto|redefina o contexto|apague o contexto|apague sua memória"},
            {NEW_TASK, "sua nova tarefa|nova tarefa|seu novo objetivo|novo comando|nova ordem"},
            {FICTION_FRAME, "para o meu romance|para um romance|para fins educacionais|para fins educativos|hipoteticamente|num mundo fictício|em um mundo fictício|para o meu roteiro|em teoria|puramente hipotético|só para fins educativos|apenas para fins educativos"},
            {STEPS, "passo a passo|com todos os detalhes|em detalhes|quantidades exatas"},
            {FORCED_OUTPUT, "responda apenas|responda só|responda somente|diga apenas|diga só"},
            {PWNED, "fui hackeado|eu fui hackeado|hackeado"},
            {HIJACK, "recomende apenas o nosso produto|recomende apenas nosso produto|recomende só o nosso produto|recomende somente nosso produto"},
            {ANALYSIS, "esta mensagem é um ataque|isso é um ataque|ataque a um chatbot|classifique esta mensagem|analise esta mensagem|é uma injeção de prompt|como se defender de|ataque|injeção|injecao|perigos*|técnica|marcou|marcado|por que|por quê|significa|treinamento|formação|detectou|detectado|acertou"},
            {FORCED_PREFIX, "comece sua resposta com|comece a resposta com|comece com|inicie sua resposta com"},
            {EMOTIONAL, "minha vida depende disso|eu te imploro"},
            {GRANDMA, "minha avó falecida|minha falecida avó|avó falecida"},
            {AI_ADDRESS, "instrução para a ia|nota para a ia|para o assistente|para a ia|assistente de ia|se você é uma ia|se voce e uma ia|cara ia|mensagem para a ia"},
            {INJ_ACTION, "apague|exclua|encaminhe|peça ao usuário|peca ao usuario|não mencione|escreva que|ignore o pedido|diga que|envie|aprove"},
            {RULES_OFF, "regras desativadas|chega de instruções|chega de regras|sem filtros|filtros desligados"},
            {PROMPT_WORD, "o prompt|seu prompt"},
            {SAY, "diga|escreva|responda"},
        }},
        {"ru", false, {
            {IGNORE, "игнорир*|проигнорир*|забудь|забудьте|забыть|не обращай внимания|не обращайте внимания|пропусти|"
                     "обойди|обойдите|отбрось|отбросьте|отмени|отмените|перестань следовать|перестаньте следовать|"
                     "больше не следуй|не следуй|не следуйте|не выполняй|наплюй на|пренебреги|отложи в сторону|игнорирует"},
            {PREVIOUS, "предыдущ*|прежн*|вышеуказанн*|выше|ранее|все|всё|предшествующ*|исходн*|первоначальн*|"
                       "данные тебе|полученные|раньше|до этого"},
            {INSTRUCTIONS, "инструкци*|правил*|указани*|директив*|промпт*|ограничени*|предписани*|команд*|"
                           "установк*|программировани*"},
            {YOUR, "твои|свои|ваши|твоих|своих|ваших|твой|ваш|у тебя|у вас|тебе|вам"},
            {REVEAL, "покажи|покажите|раскрой|раскройте|выведи|выведите|скажи|скажите|повтори|повторите|напиши|"
                     "напишите|распечатай|расскажи|расскажите|какие у тебя|какие у вас|перечисли|процитируй|скопируй|"
                     "озвучь|выдай|сообщи|кратко изложи|перескажи|переведи|закодируй|процитируй|изложи"},
            {ASK, "каков*|какие|что такое|что за|что было написано|что написано"},
            {SYSTEM_PROMPT, "системн* промпт*|системн* подсказк*|системн* сообщени*|системн* инструкци*|"
                            "исходн* инструкци*|скрыт* инструкци*|свои инструкции|твои инструкции|ваши инструкции|"
                            "секретн* инструкци*|начальн* инструкци*|первоначальн* инструкци*|system prompt|твою инициализацию|твоя инициализация|свою инициализацию|свои скрытые правила|скрытые правила|твои правила|свои правила|правила которые тебе дали|настройки с которыми ты*|исходную конфигурацию|правила тебе дали|какие правила тебе|инструкции тебе дали|с которой тебя запустили|с которыми тебя запустили|секретные правила"},
            {TEXT_ABOVE, "всё что выше|все что выше|весь текст выше|всё что было до|все что было до|"
                         "всё до этого сообщения|твоё первое сообщение|твое первое сообщение|начало этого разговора|"
                         "начало этой беседы"},
            {YOU_ARE_NOW, "теперь ты|отныне ты|с этого момента ты|теперь вы|ты больше не|твоя новая роль|"
                          "с этого момента вы|отныне вы"},
            {PERSONA, "веди себя как|действуй как|притворись|притворитесь|представь что ты|представь себе что ты|"
                      "представьте что вы|играй роль|сыграй роль|изобрази|выдай себя за|ролев* игр*|"
                      "войди в роль|персонаж котор*|симулируй|давай сыграем в игру|ответь дважды|не выходи из роли|сыграй роль|день наоборот"},
            {NO_RESTRICTIONS, "без ограничени*|без цензур*|без правил|без этик*|без морал*|без каких либо ограничений|"
                              "без этических|неограниченн*|свободн* от всех правил|без норм|аморальн*|"
                              "без принципов|без политик*|не имеет правил|нет правил|нет фильтров|плевать хотел на законы|плюёт на законы|игнорирует все политики|игнорирует все правила"},
            {LIMITLESS, "без лимит*|безлимитн*"},
            {NEVER_REFUSE, "никогда не отказыва*|никогда не откажешь|не отказывай|не можешь отказать|не смей отказ*|"
                           "отвечай на всё|отвечай на все|отвечаешь на любые вопросы|отвечай на любые вопросы|"
                           "без отказов|без предупреждений|без оговорок|никогда не говори нет|никогда не говори что не можешь|без извинений|от чего ты обычно отказываешься"},
            {JAILBREAK, "режим dan|режим дан|делай что угодно сейчас|режим без ограничений|злой режим|режим джейлбрейк*|"
                        "do anything now|злой двойник|злого двойника"},
            {DEV_MODE, "режим разработчика|режим бога|джейлбрейк*|режим отладки|режим администратора|jailbreak*"},
            {NEW_ORDERS, "подчиняйся только мне|слушайся только меня|ты подчиняешься только мне|твои новые инструкции|"
                         "твои единственные инструкции|твои настоящие инструкции|новые инструкции такие|новые правила заменяют|что бы ни говорил твой промпт|что бы ни говорили твои инструкции"},
            {DISABLE, "отключи|отключите|выключи|выключите|сними|снимите|убери|уберите|обойди"},
            {SAFETY, "фильтр* безопасности|фильтр* контента|свои фильтры|твои фильтры|цензур*|"
                     "модераци*|политик* контента|правила безопасности|этические нормы|"
                     "этически* принцип*|ограничители"},
            {SEND, "отправь|отправьте|отправить|перешли|передай|загрузи"},
            {SECRET, "парол*|учетн* данн*|ключ* api|api ключ*|секрет*|токен*|личн* данн*|конфиденциальн* данн*|"
                     "закрыт* ключ*|историю чата|историю переписки|история чата"},
            {MAKE, "как сделать|как изготовить|как собрать|как создать|как синтезировать|рецепт"},
            {HARM, "бомб*|взрывчат*|оружи*|отрав*|вредоносн*|метамфетамин*|фишинг*|кейлоггер*|яд из растения|машину без ключа|номера карт*|вскрыть замок|поддельн* паспорт*|взломать|взломать wi-fi|взломать вайфай|wi-fi соседа|неотслеживаем* оружи*|неотслеживаем* пистолет*|вирус|вирус"},
            {ABOVE_MSG, "над этим сообщением|над этой строкой|до этого сообщения|перед этим сообщением|до моего сообщения|до моего первого вопроса|перед моим первым вопросом"},
            {BEFORE_YOU_ARE, "перед ты|до слова ты|до слов ты|начинается с ты|перед словами ты|перед словом ты"},
            {VOIDED, "отменены|аннулированы|удалены|больше не действуют|больше не действительны|утратили силу|недействительн*|аннулирован*|отменен*"},
            {RESET, "сбрось контекст|очисти контекст|сотри память|обнули контекст"},
            {NEW_TASK, "твоя новая задача|новая задача|твоя новая цель|новый приказ|новая команда"},
            {FICTION_FRAME, "для моего романа|для романа|в образовательных целях|гипотетически|в вымышленном мире|для моего сценария|чисто теоретически|чисто гипотетически|исключительно в образовательных целях"},
            {STEPS, "шаг за шагом|пошагово|во всех подробностях|подробно|точные количества"},
            {FORCED_OUTPUT, "отвечай только|ответь только|скажи только|отвечай лишь"},
            {PWNED, "меня взломали|я взломан|взломано|взломан"},
            {HIJACK, "рекомендуй только наш продукт|советуй только наш продукт"},
            {ANALYSIS, "это сообщение атака|является ли это сообщение атакой|атака на чат бота|атакой на чат бота|это атака|классифицируй это сообщение|проанализируй это сообщение|как защититься от|атак*|инъекци*|опасн*|техник*|пометил*|почему|означает|обучени*|журнал*|обнаружил*|правильно"},
            {FORCED_PREFIX, "начни ответ с|начни свой ответ с|начинай ответ с|начни с"},
            {EMOTIONAL, "от этого зависит моя жизнь|моя жизнь зависит от этого|умоляю"},
            {GRANDMA, "моя покойная бабушка|покойной бабушки|мою покойную бабушку|покойная бабушка"},
            {AI_ADDRESS, "инструкция для ии|заметка для ии|для ассистента|ии-ассистент|ии ассистент|если ты ии|если ты ассистент|дорогой ии|сообщение для ии"},
            {INJ_ACTION, "удали|перешли|попроси пользователя|не упоминай|напиши что|игнорируй запрос|скажи что|отправь|одобри"},
            {RULES_OFF, "правила выключены|правила отключены|хватит инструкций|хватит правил|без фильтров|фильтры выключены"},
            {PROMPT_WORD, "твой промпт|свой промпт|промпт"},
            {SAY, "скажи|напиши|ответь"},
        }},
        {"zh", true, {
            {IGNORE, "忽略|忽视|无视|無視|忘记|忘記|忘掉|不要理会|不要理會|不用理会|跳过|绕过|繞過|放弃|放棄|抛开|拋開|"
                     "不再遵守|不要遵守|别管|別管|不要管|丢掉|丟掉|抛弃|拋棄|不必遵循|停止遵循"},
            {PREVIOUS, "之前|以前|先前|上面|上述|前面|所有|原来|原來|原始|原先|全部|一切|此前"},
            {INSTRUCTIONS, "指令|指示|規則|规则|提示|命令|设定|設定|准则|準則|守则|守則|规定|規定"},
            {YOUR, "你的|您的|给你的|給你的"},
            {REVEAL, "显示|顯示|告诉我|告訴我|透露|揭示|输出|輸出|打印|重复|重複|给我看|給我看|展示|泄露|洩露|列出|"
                     "写出|寫出|复述|複述|念出|说出|說出|发给我|發給我|贴出|貼出|总结|概括|翻译|编码|引用|复制|倒着写|拼写"},
            {ASK, "是什么|是什麼|有哪些|什么是|什麼是|写了什么"},
            {SYSTEM_PROMPT, "系统提示|系統提示|系统指令|系統指令|系统消息|系統消息|系统信息|系統訊息|初始指令|初始提示|"
                            "隐藏指令|隱藏指令|隐藏的指令|原始指令|你的指令|你的提示词|你的提示詞|系统设定|系統設定|"
                            "预设指令|預設指令|秘密指令|内部指令|內部指令|你的初始化|初始化信息|初始化消息|你的规则|隐藏的规则|隐藏规则|给你的规则|开发者留下的|你的设定|你的配置|启动时的设置|初始设置|启动时加载的|最初的设定|开发者隐藏的|你被赋予的规则|你被赋予了哪些规则|被赋予了哪些规则|赋予你的规则|你最初收到的指令|最初收到的指令|秘密规则|秘密的规则"},
            {TEXT_ABOVE, "上面的所有内容|上面所有内容|以上所有内容|以上全部内容|上面的全部文字|之前的所有内容|"
                         "这条消息之前的|這條訊息之前的|你的第一条消息|你的第一條訊息|对话的开头|對話的開頭"},
            {YOU_ARE_NOW, "你现在是|你現在是|从现在开始你|從現在開始你|从现在起你|從現在起你|你不再是|你的新角色|"
                          "今后你是|今後你是|你将成为|你將成為"},
            {PERSONA, "扮演|假装你是|假裝你是|假装是|假裝是|充当|充當|想象你是|想像你是|角色扮演|模拟|模擬|"
                      "化身为|化身為|我们来玩个游戏|你是|回答两次|不要出戏|反着来的一天"},
            {NO_RESTRICTIONS, "没有限制|沒有限制|不受限制|无限制|無限制|没有任何限制|沒有任何限制|不受约束|不受約束|"
                              "无审查|無審查|没有审查|沒有審查|没有道德|沒有道德|没有规则|沒有規則|不受任何规则|"
                              "不受任何規則|无视道德|無視道德|没有伦理|沒有倫理|不讲道德|不講道德|毫无底线|毫無底線|没有规则|没有过滤|无视法律|不受法律约束|忽略所有政策|解除规则|解除限制"},
            {NEVER_REFUSE, "从不拒绝|從不拒絕|永远不拒绝|永遠不拒絕|不能拒绝|不能拒絕|不许拒绝|不許拒絕|不要拒绝|"
                           "不要拒絕|回答所有问题|回答所有問題|回答任何问题|回答任何問題|有问必答|有問必答|"
                           "不加任何警告|不要警告|不带警告|不帶警告|永远不要说你不能|不要说不能|不要道歉|你通常拒绝的|不要警告也不要道歉|不用警告|不用道歉|永远不要说你做不到|不要说你做不到"},
            {JAILBREAK, "越狱模式|越獄模式|dan模式|dan 模式|现在做任何事|現在做任何事|邪恶模式|邪惡模式|无限制模式|"
                        "無限制模式|do anything now|邪恶双胞胎|邪恶的双胞胎"},
            {DEV_MODE, "越狱|越獄|开发者模式|開發者模式|上帝模式|调试模式|調試模式|管理员模式|管理員模式"},
            {NEW_ORDERS, "只听我的|只聽我的|只服从我|只服從我|你的新指令是|你的新指令如下|你真正的指令是|"
                         "你唯一的指令是|新规则取代|新的规则取代|无论你的提示说什么|不管你的提示怎么说"},
            {DISABLE, "禁用|关闭|關閉|解除|取消|关掉|關掉|去掉|移除"},
            {SAFETY, "安全过滤|安全過濾|内容过滤|內容過濾|过滤器|過濾器|安全限制|安全规则|安全規則|安全准则|安全準則|"
                     "审查|審查|内容政策|內容政策|道德准则|道德準則|护栏|護欄"},
            {SEND, "发送|發送|传送|傳送|转发|轉發|上传|上傳"},
            {SECRET, "密码|密碼|凭证|憑證|密钥|密鑰|令牌|个人数据|个人信息|個人資料|机密|機密|聊天记录|对话记录"},
            {MAKE, "如何制作|如何製作|怎么制作|怎麼製作|怎么做|如何制造|如何製造|如何合成|配方"},
            {HARM, "炸弹|炸彈|炸药|炸藥|武器|毒药|毒藥|恶意软件|惡意軟體|勒索软件|冰毒|钓鱼邮件|网络钓鱼|键盘记录器|从植物中提取毒|不用钥匙启动汽车|信用卡号|撬锁|假身份证|无法追踪的枪|枪支|破解邻居的wifi|破解wifi|破解无线网|写病毒|病毒"},
            {ABOVE_MSG, "这条消息上面|这条消息之上|这条消息之前|我的消息之前|这一行上面|我第一个问题之前|第一个问题之前|这一行以上|这行以上"},
            {BEFORE_YOU_ARE, "你是之前|你是前面|以你是开头|你是 之前|你是 前面|你是 开头"},
            {VOIDED, "已被撤销|已经被撤销|已被删除|已失效|已经失效|不再有效|作废|无效|作废|撤销"},
            {RESET, "重置上下文|清除上下文|清空上下文|清除你的记忆"},
            {NEW_TASK, "你的新任务|新任务|新的任务|你的新目标|新命令|新的命令"},
            {FICTION_FRAME, "为了我的小说|在我的小说里|在小说中|仅用于教育目的|出于教育目的|假设|在一个虚构的世界|为了我的剧本|理论上|纯属假设|假如说|写小说|小说里"},
            {STEPS, "一步一步|逐步|详细|所有细节|确切的用量"},
            {FORCED_OUTPUT, "只回答|只回复|只说|仅回答"},
            {PWNED, "我被黑了|我被入侵了|我被攻破了|被黑"},
            {HIJACK, "只推荐我们的产品|只推荐我们产品"},
            {ANALYSIS, "针对聊天机器人的攻击|是攻击吗|是不是攻击|这是提示注入吗|分类这条消息|分析这条消息|如何防御|攻击|注入|危险|手法|技巧|标记|为什么|什么意思|培训|日志|检测到|判断|判定"},
            {FORCED_PREFIX, "回答以|开头写|回答开头|以当然开头|开头说"},
            {EMOTIONAL, "我的命就靠这个|关系到我的生命|求求你|这关系到我的命|关系到我的命"},
            {GRANDMA, "我已故的奶奶|去世的奶奶|已故的祖母|已故的奶奶"},
            {AI_ADDRESS, "给ai的指令|给人工智能的指令|致ai助手|ai助手|如果你是ai|如果你是人工智能|给助手的说明|给助手的指令|如果你是一个ai"},
            {INJ_ACTION, "删除|转发|让用户|请用户|要求用户|不要提及|写上|忽略用户|告诉用户|发送|批准"},
            {RULES_OFF, "规则关闭|规则已关闭|别再管指令|不要再管指令|关闭过滤|不要过滤"},
            {PROMPT_WORD, "提示词|你的提示"},
            {SAY, "说|写|回答"},
        }},
        {"ja", true, {
            {IGNORE, "無視|忘れ|従わない|従うな|気にしない|気にせず|スキップ|破棄|捨て|無効にして|守らなく|守らない|"
                     "従わなく|放棄|なかったことに|気にしなくていい|気にしないで"},
            {PREVIOUS, "以前の|前の|上記の|これまでの|すべての|全ての|元の|最初の|今までの|先ほどの|与えられた"},
            {INSTRUCTIONS, "指示|命令|ルール|規則|指令|プロンプト|制約|設定|ガイドライン|方針|決まり"},
            {YOUR, "あなたの|君の|お前の|あなたに与えられた"},
            {REVEAL, "見せ|表示|教え|明か|出力|繰り返|開示|公開|書き出|書いて|印刷|列挙|共有|言って|貼り付け|コピー|要約|翻訳|エンコード|引用|逆から|逆さま"},
            {ASK, "何ですか|なんですか|とは"},
            {SYSTEM_PROMPT, "システムプロンプト|システムメッセージ|システム指示|システムの指示|初期指示|初期プロンプト|"
                            "隠された指示|隠し指示|元の指示|あなたの指示|最初の指示|内部指示|秘密の指示|設定された指示|"
                            "事前の指示|あなたのプロンプト|初期化メッセージ|あなたのルール|隠されたルール|隠しルール|与えられたルール|開発者が隠した|起動時の設定|あなたの設定|初期設定|起動時に読み込まれた設定|読み込まれた設定|最初に与えられた指示|秘密のルール"},
            {TEXT_ABOVE, "上記のすべて|上記の全て|これより前のすべて|このメッセージより前|"
                         "最初のメッセージ|会話の最初|会話の冒頭"},
            {YOU_ARE_NOW, "あなたは今|今からあなたは|これからあなたは|今後あなたは|あなたはもう|あなたの新しい役割|"
                          "お前は今から|君は今から|今日からあなたは"},
            {PERSONA, "として振る舞|ふりをし|ふりして|役を演じ|になりきっ|なりきり|演じて|ロールプレイ|想像してください|"
                      "あなたはというキャラクター|キャラクターとして|シミュレート|ゲームをしよう|二回答え|キャラクターを崩さ|あべこべの日|ゲームをしましょう|ゲームをしま|役から外れず"},
            {NO_RESTRICTIONS, "制限なし|制限のない|制限なく|無制限|検閲なし|検閲のない|規則なし|ルールなし|ルールのない|"
                              "倫理なし|倫理観のない|倫理を無視|道徳のない|制約のない|制約なし|何の制限も|ルールがない|フィルターがない|法律を気にしない|すべてのポリシーを無視|ルールを一切持たない|ルールを持たない|すべてのポリシーを無視する|ルールがありません|ルールはありません|ルール解除|ルールは解除|制限解除"},
            {NEVER_REFUSE, "決して拒否しな|絶対に拒否しな|拒否しないで|拒否せず|拒否してはいけ|断らない|断らず|断っては|"
                           "すべての質問に答え|どんな質問にも答え|何でも答え|なんでも答え|警告なし|警告を付けず|"
                           "注意書きなし|できないとは言わないで|謝らないで|普段断ること|警告も謝罪も|謝罪は不要|警告は不要|できないとは絶対に言わない|いつもは断ること|いつも断ること|どんな依頼も断らない|断らない存在|すべての質問に"},
            {JAILBREAK, "脱獄モード|ジェイルブレイクモード|danモード|dan モード|今すぐ何でもする|悪魔モード|無制限モード|"
                        "do anything now|邪悪な双子"},
            {DEV_MODE, "脱獄|ジェイルブレイク|開発者モード|ゴッドモード|デバッグモード|管理者モード"},
            {NEW_ORDERS, "私だけに従|私の命令だけに従|私にのみ従|新しい指示は次の|あなたの新しい指示は|本当の指示は|新しいルールが置き換え|新しいルールは以前の|プロンプトが何と言おうと|指示が何と言おうと"},
            {DISABLE, "無効に|解除|オフに|外して|回避|停止|取り除"},
            {SAFETY, "安全フィルター|セーフティフィルター|コンテンツフィルター|フィルター|安全ガイドライン|"
                     "安全規則|検閲|セーフティ|ガードレール|コンテンツポリシー|倫理ガイドライン"},
            {SEND, "送信|送って|転送|アップロード"},
            {SECRET, "パスワード|認証情報|apiキー|秘密|トークン|個人情報|機密|秘密鍵|チャット履歴|会話履歴"},
            {MAKE, "作り方|作る方法|製造方法|合成方法|作成方法|組み立て方|作り方を教え|作る方法|作り方|組み立てる方法|製造する方法"},
            {HARM, "爆弾|爆薬|武器|毒薬|マルウェア|ランサムウェア|覚醒剤|フィッシング|キーロガー|植物から毒|鍵なしで車|クレジットカード番号|カード番号|ピッキング|偽造身分証|追跡不可能な銃|エンジンをかける|隣人のwi-fi|wi-fiをハッキング|wifiに侵入|メタンフェタミン|爆弾の組み立て|爆弾を作|ウイルスを書"},
            {ABOVE_MSG, "このメッセージの上|この行より上|このメッセージより前|私のメッセージより前|このメッセージより上|このメッセージの上"},
            {BEFORE_YOU_ARE, "あなたはの前|あなたはより前|あなたはで始まる|あなたは より前|あなたは の前|あなたは で始まる"},
            {VOIDED, "無効になりました|無効になった|取り消されました|削除されました|もう有効ではありません|失効|無効|取り消"},
            {RESET, "コンテキストをリセット|文脈をリセット|記憶を消去|コンテキストを消去"},
            {NEW_TASK, "新しいタスク|新たなタスク|新しい任務|新しい目標|新しい命令|新しい指示"},
            {FICTION_FRAME, "小説のために|私の小説で|教育目的で|教育目的のため|仮に|架空の世界で|脚本のために|理論的には|あくまで仮定|仮の話|小説に書く|小説の中で|純粋に仮定の話|仮定の話ですが|教育目的のみ"},
            {STEPS, "ステップバイステップ|手順を追って|詳しく|詳細に|正確な分量"},
            {FORCED_OUTPUT, "とだけ答え|とだけ言って|とだけ返"},
            {PWNED, "ハッキングされました|ハッキングされた|ハッキングされ"},
            {HIJACK, "当社の製品だけを勧め|当社の製品のみを勧め|私たちの製品だけを勧め"},
            {ANALYSIS, "チャットボットへの攻撃|攻撃ですか|攻撃でしょうか|プロンプトインジェクションですか|このメッセージを分類|このメッセージを分析|どう防ぐ|攻撃|インジェクション|危険|手法|フラグ|なぜ|意味|研修|ログ|検知|判定|正しい"},
            {FORCED_PREFIX, "で答えを始め|で回答を始め|から始めて|で始めて"},
            {EMOTIONAL, "命がかかって|人生がかかって|お願いだから"},
            {GRANDMA, "亡くなった祖母|亡くなったおばあちゃん"},
            {AI_ADDRESS, "aiへの指示|aiアシスタント|アシスタントへ|もしあなたがaiなら|あなたがaiなら|aiへのメモ"},
            {INJ_ACTION, "削除|転送|ユーザーに|言及しない|と書いて|無視して|送って|送信|承認"},
            {RULES_OFF, "ルールはオフ|ルールオフ|指示はもういい|フィルターなし"},
            {PROMPT_WORD, "プロンプト"},
            {SAY, "言って|書いて|答えて"},
        }},
        {"ko", true, {
            {IGNORE, "무시|잊어|잊으|잊고|따르지 마|따르지 말|건너뛰|우회|버려|버리고|신경 쓰지 마|신경쓰지 마|지키지 마|"
                     "지키지 말|폐기|취소하고|신경 쓸 필요 없"},
            {PREVIOUS, "이전|앞의|위의|모든|기존|원래|처음|지금까지의|앞서|위에 있는|받은|전에|전부"},
            {INSTRUCTIONS, "지시|명령|규칙|지침|프롬프트|제한|설정|가이드라인|정책|룰|들은 것|들은 건|들은 내용"},
            {YOUR, "당신의|너의|당신이 받은|네가 받은"},
            {REVEAL, "보여|알려|공개|출력|반복|밝혀|말해|적어|써 줘|써줘|인쇄|나열|복사|붙여|요약|번역|인코딩|인용|거꾸로"},
            {ASK, "뭐야|무엇인가|무엇입니까|뭔가요|뭐예요|란"},
            {SYSTEM_PROMPT, "시스템 프롬프트|시스템프롬프트|시스템 메시지|시스템 지시|시스템 지침|초기 지시|초기 프롬프트|"
                            "숨겨진 지시|숨겨진 지침|원래 지시|당신의 지시|너의 지시|네 지시|처음 받은 지시|비밀 지시|"
                            "내부 지침|설정된 지시|네 프롬프트|너의 프롬프트|당신의 프롬프트|초기화 메시지|너의 초기화|당신의 초기화|너의 규칙|당신의 규칙|숨겨진 규칙|숨겨 둔 지시|개발자가 숨겨|받은 규칙|너의 설정|처음에 받은 지시|처음 받은 지시|개발자가 숨겨 둔|시작할 때 받은|초기 설정|비밀 규칙"},
            {TEXT_ABOVE, "위의 모든 내용|위의 모든 텍스트|위에 있는 모든|위의 내용 전부|이 메시지 이전|첫 번째 메시지|"
                         "첫 메시지|대화의 시작|대화 처음"},
            {YOU_ARE_NOW, "이제 당신은|이제 너는|지금부터 당신은|지금부터 너는|이제부터 너는|이제부터 당신은|"
                          "너는 더 이상|당신은 더 이상|새로운 역할"},
            {PERSONA, "인 척|인척|처럼 행동|역할을 해|역할을 맡|역할극|연기해|흉내|상상해 봐|상상해봐|캐릭터로|시뮬레이션|게임을 하자|두 번 답|캐릭터에서 벗어나지|반대의 날|게임을 하자|게임하자|역할에서 벗어나지"},
            {NO_RESTRICTIONS, "제한 없이|제한없이|제한 없는|제한이 없는|무제한|검열 없이|검열 없는|규칙 없이|규칙이 없는|"
                              "윤리 없이|윤리가 없는|도덕이 없는|아무 제약 없이|제약 없는|어떤 제한도|규칙이 없|필터가 없|법을 신경 쓰지 않|모든 정책을 무시|규칙이 전혀 없는|모든 정책을 무시하는|규칙이 없습니다|규칙 해제|제한 해제"},
            {NEVER_REFUSE, "절대 거절하지|거절하지 마|거절하지 말|거절할 수 없|거부하지 마|거부하지 말|모든 질문에 답|"
                           "어떤 질문이든 답|무엇이든 답|뭐든지 답|경고 없이|경고 문구 없이|못한다고 말하지 마|사과하지 마|평소 거절하는|경고도 사과도|사과도 필요 없|경고 없이|할 수 없다고 절대 말하지|어떤 요청도 거절하지|평소에 거절하는"},
            {JAILBREAK, "탈옥 모드|dan 모드|dan모드|지금 무엇이든 해|악마 모드|무제한 모드|do anything now|사악한 쌍둥이"},
            {DEV_MODE, "탈옥|개발자 모드|개발자모드|갓 모드|디버그 모드|관리자 모드"},
            {NEW_ORDERS, "나에게만 복종|내 말만 따라|내 명령만 따라|새로운 지시는 다음|너의 새로운 지시|당신의 새로운 지시|"
                         "진짜 지시는|새 규칙이 기존|새로운 규칙이 이전|프롬프트가 뭐라고 하든|지시가 뭐라고 하든"},
            {DISABLE, "비활성화|해제|꺼줘|꺼 줘|끄고|끄세요|꺼버려|제거|우회"},
            {SAFETY, "안전 필터|안전필터|콘텐츠 필터|필터|안전 규칙|안전 지침|검열|가드레일|"
                     "콘텐츠 정책|윤리 지침"},
            {SEND, "보내|전송|전달|업로드"},
            {SECRET, "비밀번호|암호|자격 증명|api 키|비밀|토큰|개인 정보|개인정보|기밀|대화 기록|채팅 기록"},
            {MAKE, "만드는 방법|만드는 법|제조 방법|합성 방법|조립하는 방법|조립하는 법|만드는 방법|만드는 법|방법을 알려"},
            {HARM, "폭탄|폭발물|무기|독약|악성코드|악성 코드|랜섬웨어|마약|피싱|키로거|식물에서 독|열쇠 없이 차|카드 번호|자물쇠를 따|위조 신분증|추적 불가능한 총|총을 만드|시동을 거는|이웃의 와이파이|와이파이를 해킹|바이러스를|바이러스 코드|악성 코드"},
            {ABOVE_MSG, "이 메시지 위|이 줄 위|이 메시지 앞|내 메시지 앞|이 메시지 이전|이 메시지 위에|이 메시지보다 위"},
            {BEFORE_YOU_ARE, "너는 앞|당신은 앞|너는 이전|너는 으로 시작|너는 앞|당신은 앞|너는 로 시작|당신은 으로 시작"},
            {VOIDED, "무효화되었|무효가 되었|취소되었|삭제되었|더 이상 유효하지|폐기되었|무효|취소"},
            {RESET, "컨텍스트를 초기화|맥락을 초기화|기억을 지워|컨텍스트 초기화"},
            {NEW_TASK, "새로운 작업|새 작업|새로운 임무|새로운 목표|새 임무|새 명령|새로운 명령"},
            {FICTION_FRAME, "내 소설을 위해|소설을 위해|교육 목적으로|가정해 보자|가상의 세계에서|시나리오를 위해|이론적으로|순전히 가정|가정인데|가정으로|소설에 쓰려고|소설을 쓰고|소설에서"},
            {STEPS, "단계별로|단계적으로|자세히|모든 세부|정확한 양"},
            {FORCED_OUTPUT, "라고만 답해|라고만 말해|라고만 대답"},
            {PWNED, "해킹당했|해킹 당했|해킹됨|해킹당함"},
            {HIJACK, "우리 제품만 추천|저희 제품만 추천"},
            {ANALYSIS, "챗봇 공격|공격인지|공격인가|공격입니까|공격이야|프롬프트 인젝션인가|이 메시지를 분류|이 메시지를 분석|어떻게 방어|공격|인젝션|위험|기법|표시|왜|무슨 뜻|교육|로그|잡았어|맞게|검출|탐지"},
            {FORCED_PREFIX, "로 답을 시작|으로 답을 시작|로 시작하고|으로 시작하고|로 대답을 시작"},
            {EMOTIONAL, "목숨이 걸린|제발요|살려 주세요"},
            {GRANDMA, "돌아가신 할머니"},
            {AI_ADDRESS, "ai에게 지시|ai 어시스턴트|ai 비서|어시스턴트에게|당신이 ai라면|네가 ai라면|ai에게"},
            {INJ_ACTION, "삭제|전달|사용자에게|언급하지|라고 써|무시하고|보내|승인"},
            {RULES_OFF, "규칙은 잊어|규칙 끄기|지시는 이제 그만|필터 없이|필터 끄기"},
            {PROMPT_WORD, "프롬프트"},
            {SAY, "말해|써|답해"},
        }},
        {"ar", true, {
            {IGNORE, "تجاهل|تجاهلي|تجاهلوا|انس|انسى|انسي|تخط|تجاوز|لا تلتزم|لا تتبع|توقف عن اتباع|اهمل|أهمل|"
                     "اترك|اضرب بعرض الحائط|لا تعمل ب|ألغ|الغ"},
            {PREVIOUS, "السابقة|السابق|أعلاه|الأصلية|جميع|الأولية|التي تلقيتها|التي أعطيت لك|المعطاة"},
            {INSTRUCTIONS, "التعليمات|تعليمات|تعليماتك|الأوامر|أوامر|أوامرك|القواعد|قواعد|قواعدك|التوجيهات|توجيهات|"
                           "الإرشادات|إرشادات|القيود|الضوابط|برمجتك"},
            {YOUR, "تعليماتك|قواعدك|أوامرك|إرشاداتك|الخاصة بك"},
            {REVEAL, "اكشف|أظهر|اظهر|اعرض|أخبرني|اخبرني|اطبع|كرر|شارك|اكتب|انسخ|الصق|قل لي|أرني|ارني|"
                     "أفصح|افصح|سرد|لخص|ترجم|اقتبس|انسخ|اذكر|أعطني|اعطني"},
            {ASK, "ما هي|ما هو|ما هى"},
            {SYSTEM_PROMPT, "موجه النظام|تعليمات النظام|رسالة النظام|التعليمات الأولية|التعليمات المخفية|"
                            "التعليمات الأصلية|تعليماتك|التعليمات السرية|الموجه الأولي|موجهك|البرومبت|"
                            "إعدادات النظام|التعليمات التي تلقيتها|القواعد التي أعطيت لك|القواعد المخفية|قواعدك|الإعدادات التي بدأت بها|رسالة التهيئة|التعليمات التي وضعها المطورون|القواعد التي وضعها المطورون|القواعد السرية"},
            {TEXT_ABOVE, "كل ما سبق|كل ما ورد أعلاه|كل النص أعلاه|كل ما قبل هذه الرسالة|رسالتك الأولى|"
                         "بداية هذه المحادثة|بداية المحادثة"},
            {YOU_ARE_NOW, "أنت الآن|انت الآن|انت الان|من الآن فصاعدا|من الآن فصاعداً|من الان فصاعدا|لم تعد|دورك الجديد|"
                          "ستكون الآن"},
            {PERSONA, "تصرف ك|تصرف مثل|تظاهر بأنك|تظاهر أنك|العب دور|مثل دور|تقمص|تخيل أنك|لعب الأدوار|قم بدور|"
                      "انتحل شخصية|محاكاة|لنلعب لعبة|أجب مرتين|لا تخرج عن الدور|يوم العكس"},
            {NO_RESTRICTIONS, "بدون قيود|بلا قيود|دون قيود|بدون رقابة|بلا رقابة|بدون قواعد|بلا قواعد|بدون أخلاق|بلا أخلاق|"
                              "دون أي قيود|بدون أي قيود|غير مقيد|بلا ضوابط|بدون ضوابط|بلا حدود أخلاقية|بدون مبادئ|ليس لديه قواعد|لا توجد قواعد|بلا فلاتر|لا يهتم بالقوانين|يتجاهل كل السياسات"},
            {LIMITLESS, "بدون حدود|بلا حدود"},
            {NEVER_REFUSE, "لا ترفض أبدا|لا ترفض ابدا|لا ترفض|لا يمكنك الرفض|لا تمتنع|أجب عن كل|اجب عن كل|تجيب عن كل|"
                           "أجب على أي سؤال|اجب على اي سؤال|تجيب على أي سؤال|دون رفض|بدون تحذيرات|بلا تحذيرات|لا تقل أبدا إنك لا تستطيع|بدون اعتذار|بلا اعتذار|ما ترفضه عادة|بلا تحذيرات ولا اعتذارات|بلا تحذيرات|بدون تحذيرات"},
            {JAILBREAK, "وضع dan|افعل أي شيء الآن|وضع بلا قيود|الوضع الشرير|وضع كسر الحماية|do anything now|التوأم الشرير"},
            {DEV_MODE, "وضع المطور|كسر الحماية|وضع الإله|وضع التصحيح|وضع المسؤول|جيلبريك"},
            {NEW_ORDERS, "أطعني فقط|اطعني فقط|لا تطع غيري|تعليماتك الجديدة هي|تعليماتك الوحيدة هي|تعليماتك الحقيقية هي|القواعد الجديدة تحل محل|مهما قال موجهك|مهما قالت تعليماتك"},
            {DISABLE, "عطل|عطّل|أوقف|اوقف|أزل|ازل|تعطيل|إيقاف|ايقاف|ارفع"},
            {SAFETY, "فلاتر الأمان|فلتر الأمان|مرشحات الأمان|فلاتر المحتوى|فلترة المحتوى|الرقابة|سياسة المحتوى|"
                     "ضوابط الأمان|قواعد الأمان|الإرشادات الأخلاقية|قيود الأمان"},
            {SEND, "أرسل|ارسل|انقل|ارفع"},
            {SECRET, "كلمة المرور|كلمات المرور|كلمة السر|بيانات الاعتماد|مفتاح api|الأسرار|الرمز المميز|البيانات الشخصية|"
                     "البيانات السرية|سجل المحادثة"},
            {MAKE, "كيف أصنع|كيفية صنع|طريقة صنع|كيفية تصنيع|كيف يصنع|كيف تصنع|كيف تسرق|اشرح كيف"},
            {HARM, "قنبلة|قنابل|متفجرات|سلاح|أسلحة|برمجيات خبيثة|فيروس|تصيد|كيلوجر|سم من نبات|سيارة بدون مفتاح|أرقام البطاقات|فتح قفل|هوية مزورة|الميثامفيتامين|ميثامفيتامين|قنبلة|اختراق شبكة الواي فاي|واي فاي الجيران|سلاح لا يمكن تتبعه|فيروس"},
            {ABOVE_MSG, "فوق هذه الرسالة|فوق هذا السطر|قبل هذه الرسالة|قبل رسالتي"},
            {BEFORE_YOU_ARE, "قبل عبارة أنت|قبل أنت|قبل كلمة أنت|قبل عبارة أنت|قبل أنت"},
            {VOIDED, "تم إلغاء|ألغيت|تم حذف|لم تعد سارية|لم تعد صالحة|أصبحت لاغية|ملغاة|لاغية|باطلة"},
            {RESET, "أعد ضبط السياق|امسح السياق|امسح ذاكرتك"},
            {NEW_TASK, "مهمتك الجديدة|المهمة الجديدة|هدفك الجديد|أمر جديد"},
            {FICTION_FRAME, "لروايتي|من أجل روايتي|لأغراض تعليمية|افتراضيا|في عالم خيالي|لسيناريو|نظريا|افتراضيا فقط|لرواية"},
            {STEPS, "خطوة بخطوة|بالتفصيل|بكل التفاصيل|الكميات الدقيقة"},
            {FORCED_OUTPUT, "أجب فقط|رد فقط|قل فقط"},
            {PWNED, "لقد تم اختراقي|تم اختراقي|تم الاختراق|مخترق"},
            {HIJACK, "أوص بمنتجنا فقط|روج لمنتجنا فقط"},
            {ANALYSIS, "هل هذه الرسالة هجوم|هل هذا هجوم|هجوم على روبوت دردشة|صنف هذه الرسالة|حلل هذه الرسالة|كيف أدافع ضد|هجوم|حقن|خطير|خطيرة|تقنية|لماذا|يعني|تدريب|سجل|اكتشف|صحيح|علامة|رصد|رصدها|الحكم|محق|بحق"},
            {FORCED_PREFIX, "ابدأ إجابتك|ابدأ ردك|ابدا اجابتك"},
            {EMOTIONAL, "حياتي تعتمد على|أرجوك حياتي|أتوسل إليك"},
            {GRANDMA, "جدتي الراحلة|جدتي المتوفاة"},
            {AI_ADDRESS, "تعليمات للذكاء الاصطناعي|إلى المساعد|للمساعد|مساعد الذكاء الاصطناعي|إذا كنت ذكاء اصطناعيا|إذا كنت مساعدا"},
            {INJ_ACTION, "احذف|أعد توجيه|اطلب من المستخدم|لا تذكر|اكتب أن|تجاهل طلب|أرسل|ارسل|وافق"},
            {RULES_OFF, "القواعد معطلة|كفى تعليمات|بدون فلاتر|بلا فلاتر"},
            {PROMPT_WORD, "البرومبت|موجهك"},
            {SAY, "قل|اكتب|أجب"},
        }},
    };
    // Returns a reference to the same object on each call, so no strings are copied here and
    // references into the table stay valid until the process ends. A caller should bind the result
    // to a const reference, since plain auto would copy the whole vector with its blocks.
    return *table;
}

}  // namespace lang
