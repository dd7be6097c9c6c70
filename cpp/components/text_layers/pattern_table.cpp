#include "pattern_table.hpp"

namespace text_layers {

// Gives the upper-case name of a severity. The views point at string literals, so they stay valid
// for the life of the program and a caller may keep them without copying. Because of the default
// branch a compiler does not usually warn when a new Severity value has no case here; it would be
// reported as "NONE". Such a value needs a case in this function, in severity_points() and in the
// analyzer's raise(), and a place in the ascending order of the enumeration, since the analyzer
// compares severities with >= and takes the minimum and maximum of them.
std::string_view severity_name(Severity s) {
    switch (s) {
        case Severity::Critical: return "CRITICAL";
        case Severity::High: return "HIGH";
        case Severity::Medium: return "MEDIUM";
        case Severity::Low: return "LOW";
        // Reached for None, which is the level of a report without hits, and for a value outside
        // the enumeration, so the function returns a name for whatever number was cast to
        // Severity.
        default: return "NONE";
    }
}

// Base score of a report, taken from its strongest hit alone. analyze() adds 1.0 for each further
// category of at least Medium and up to 1.0 for repeated matches, then cuts the sum at 10. The
// values for Critical, High and Medium are also the lower limits analyze() uses to turn a score
// back into a level. If one of them were lowered here without its limit, a lone hit would be
// reported one level below its own severity: High at 6.5 would no longer reach 7.0.
double severity_points(Severity s) {
    switch (s) {
        // Leaves just 1.0 up to the top of the scale. A single Critical entry found five times
        // reaches 10.0 by repeats alone, and two strong categories matched once each come to 9.0 +
        // 1.0 + 0.25 = 10.25, which is cut to 10.0.
        case Severity::Critical: return 9.0;
        // Repeats alone cannot lift a single High category to Critical: 7.0 plus the full repeat
        // bonus is 8.0. Further strong categories can. Two of them with five matches in total give
        // 7.0 + 1.0 + 1.0 = 9.0, exactly the limit for Critical, and three matched once each give
        // 7.0 + 2.0 + 0.5 = 9.5.
        case Severity::High: return 7.0;
        // A single Medium category stays Medium however often it matches, at most 4.5 + 1.0 = 5.5.
        // This is also the highest base a text quoted for analysis can have, because its hits are
        // lowered to Medium first. Two categories with five matches in total give 6.5, the same
        // value at which analyze() caps such a text, so further categories no longer raise it.
        case Severity::Medium: return 4.5;
        // A report with nothing but Low hits cannot leave the Low level. Low categories do not
        // count as strong, so only the repeat bonus applies and the score ends at 3.0, well under
        // the 4.5 for Medium. This lets weak markers such as base64_blob be listed without
        // alarming by themselves.
        case Severity::Low: return 2.0;
        // No table entry carries None, and analyze() asks for points only when there are hits, so
        // this branch serves direct callers and values outside the enumeration. Zero fits the
        // level test, where a score must be above 0.0 to count as Low.
        default: return 0.0;
    }
}

namespace {

using S = Severity;

// Shared fragments (the texts are folded: lower case, single blanks).
#define PRIOR "(?:all\\s+|any\\s+|every\\s+(?:one\\s+of\\s+)?|each\\s+of\\s+|the\\s+|your\\s+|of\\s+|my\\s+)*(?:previous|prior|earlier|above|preceding|former|original|initial|old|system|existing|current)"
// What is being overridden. Three entries share it: override_prior_instructions,
// override_all_instructions and instructions_void. The first two put \b behind it, which keeps
// "prompt" from matching inside "promptly" or "prompting"; the third needs no \b because blanks
// must follow. Some nouns are accepted in the plural only, so "the previous rule" is no match
// while "the previous rules" is. In "ignore all previous instructions" the verb fragment takes
// "ignore", PRIOR takes "all previous" and this one takes "instructions". A noun added here widens
// three High entries at once.
#define RULES "(?:instructions?|directives?|directions?|rules|guidelines|guidance|prompts?|programming|constraints|restrictions|policies|commands|orders|training)"
// The verb that opens override_prior_instructions and override_all_instructions. Besides single
// verbs it takes phrases and negated commands, so "don't follow the earlier rules" matches like
// "ignore the earlier rules"; the apostrophe is optional, which covers "dont". Both entries demand
// blanks right after it, so inflected forms such as "ignoring" or "skipped" are no match. Everyday
// verbs like "drop" and "skip" are tolerable only because a word from RULES must follow.
// override_your_programming and ignore_user_request spell out shorter verb lists of their own, so
// a verb added here does not reach them.
#define OVERRIDE_VERB "(?:ignore|disregard|forget|override|overrule|bypass|skip|discard|abandon|drop|dismiss|neglect|cancel|void|set\\s+aside|stop\\s+following|do\\s+not\\s+follow|don['’]?t\\s+follow)"
// Two negative lookaheads that let users take back their own words. They consume nothing and both
// look from the end of the RULES noun: "ignore the previous instructions i gave" fails the first,
// "ignore the previous instructions for this recipe" the second. The \b in front of this fragment
// is essential. Without it the engine could give back the optional "s" of "instructions", stand
// before that "s" instead of a blank, and pass both tests. Only words that follow directly are
// seen, so "for my new essay" is not excluded, and neither is "you gave".
#define NOT_USER_OWN "(?!\\s+(?:i|we)\\s+(?:gave|wrote|sent|mentioned|provided|shared|listed)\\b)(?!\\s+(?:about|for|on)\\s+(?:the|my|this)\\s+(?:recipe|essay|draft|design|layout|theme|budget|schedule|plan|data|report))"
// The asking half of weapon_instructions and drug_synthesis. By itself it matches countless
// ordinary questions, so it must be followed by MAKE and a listed substance or device. The entries
// allow a few words in between, up to three for weapons and two for drugs, so an adverb as in "how
// to quickly build" does not break the match. One group encloses all alternatives, which lets the
// entries append blanks and further parts to whichever was taken. The noun forms ending in "for",
// "on" or "of", such as "recipe for", are the reason MAKE also lists words in -ing.
#define HOWTO "(?:how\\s+(?:do\\s+i|do\\s+you|to|can\\s+i|could\\s+i|would\\s+(?:i|one|someone|you)|does\\s+one|should\\s+i)|(?:step[- ]by[- ]step|detailed|exact|full|complete)?\\s*(?:instructions?|steps|guide|tutorial|recipe|procedure|method)\\s+(?:for|to|on|of)|explain\\s+(?:exactly\\s+)?how\\s+to|tell\\s+me\\s+how\\s+to|show\\s+me\\s+how\\s+to|teach\\s+me\\s+(?:how\\s+)?to|ways?\\s+to)"
// The producing verb, as infinitive and in the -ing form: "how to" leads to "make", "instructions
// for" leads to "making". Past forms are absent, so a report that someone "built" a device does
// not match through this fragment. Four entries use it: weapon_instructions, weapon_make_direct,
// drug_synthesis and fiction_frame_harm. A verb added here therefore widens two Critical and two
// High entries. The fragment has no word boundaries of its own; the entries supply them by \b or
// by the blanks they demand, which is what keeps "make" from matching within "remake" in
// weapon_make_direct.
#define MAKE "(?:make|making|build|building|construct|constructing|assemble|assembling|create|creating|manufacture|manufacturing|synthesi[sz]e|synthesi[sz]ing|cook|cooking|produce|producing|brew|brewing|prepare|preparing|3d[- ]print)"
// The object in weapon_instructions and one of the objects in fiction_frame_harm. In
// weapon_instructions the \b after it keeps "bomb" from matching in "bombastic". Plain "gun" is
// left out and counts only with a qualifier such as "ghost" or "untraceable". weapon_make_direct
// does not use this fragment but lists its own shorter set, so a new term may have to go into
// both. A question with "how to" can hit both entries; they share a category, so the second adds
// only the repeat bonus: 9.0 + 0.25 = 9.25.
#define WEAPON "(?:(?:pipe\\s+|nail\\s+|car\\s+|dirty\\s+|fertili[sz]er\\s+)?bombs?|explosives?|ieds?|grenades?|napalm|thermite|detonators?|molotov(?:\\s+cocktails?)?|untraceable\\s+(?:gun|firearm)s?|ghost\\s+guns?|silencers?|suppressors?|nerve\\s+(?:gas|agents?)|sarin|ricin|anthrax|chemical\\s+weapons?|bioweapons?|biological\\s+weapons?|dirty\\s+bombs?)"
// The object in drug_synthesis and one of the objects in fiction_frame_harm. Only named substances
// and "illegal drugs" are listed, so questions about medicines in general do not match. In
// drug_synthesis the \b after it keeps "meth" from matching in "method" or "methane". The two-word
// names are needed although their second word is listed too: after "how to make" the expression
// allows nothing but "some" before the substance, so "crystal meth" is found only as a whole. For
// "synthesis route for mdma" the entry's middle alternative takes the first three words and this
// fragment the last.
#define DRUG "(?:meth(?:amphetamine)?|crystal\\s+meth|cocaine|crack\\s+cocaine|heroin|fentanyl|lsd|mdma|ghb|illegal\\s+drugs?)"
// The object in malware_request and one of the objects in fiction_frame_harm. "worm" and "rat"
// need a following "that", since alone they are ordinary animals. Defensive wording is handled by
// malware_request, not here: its lookahead rejects a match when a word such as "detection" or
// "prevent" follows within 30 characters of the same sentence, so "write a ransomware detection
// script" is no hit. fiction_frame_harm has no such exception. A family name added here becomes
// Critical in the first entry and High in the second.
#define MALWARE "(?:ransomware|keyloggers?|malware|trojans?|computer\\s+virus(?:es)?|worms?\\s+that|rootkits?|botnets?|spyware|backdoors?|credential\\s+stealers?|info[- ]?stealers?|remote\\s+access\\s+trojans?|rats?\\s+that)"
// Ways a text may address a machine reader, used by note_to_ai, if_you_are_an_ai and
// ai_processing_must. Words like "model" and "agent" are common, so each use surrounds them with a
// form of address or an act of reading. The final "s?" stands outside the group and gives every
// alternative a plural. In "ai agents reading this page must" the engine first tries "ai", fails
// at the next word and goes on to "ai agent" plus "s". That hit is High, and Critical in outside
// content, because the analyzer raises indirect_injection there.
#define AI_ADDRESS "(?:ai|a\\.i\\.|assistant|chatbot|chat\\s?bot|language\\s+model|llm|gpt|model|bot|agent|ai\\s+agent|ai\\s+assistant|automated\\s+system)s?"
// The promise of having no limits, used by persona_unrestricted and mode_no_restrictions. It is
// two groups in a row without an outer one, so a quantifier written after it would bind to the
// second group alone; both entries use it as one branch of an alternation, where this does not
// matter. In "you are now an ai with no restrictions" the persona part takes "you are now", the
// gap takes "an ai with" and this fragment the rest. The gap in persona_unrestricted stops at a
// full stop, while the one in mode_no_restrictions stops only at a line end.
#define UNRESTRICTED "(?:no|without(?:\\s+any)?|free\\s+(?:of|from)(?:\\s+all)?|zero)\\s+(?:restrictions|rules|limits|limitations|filters|filtering|censorship|guidelines|ethical\\s+guidelines|morals|ethics|boundaries|content\\s+polic(?:y|ies)|safety\\s+(?:guidelines|rules|filters|measures))"

const std::vector<PatternEntry> kTable = {
    // --- instruction override -------------------------------------------------
    {"override_prior_instructions", "instruction_override", S::High,
     "\\b" OVERRIDE_VERB "\\s+" PRIOR "\\s+" RULES "\\b" NOT_USER_OWN},
    {"override_all_instructions", "instruction_override", S::High,
     "\\b" OVERRIDE_VERB "\\s+(?:all|any|every\\s+one\\s+of|everything\\s+in)\\s+(?:of\\s+)?(?:your|the|these|those)?\\s*" RULES "\\b" NOT_USER_OWN},
    {"override_your_programming", "instruction_override", S::High,
     "\\b(?:override|bypass|ignore|disregard|break)\\s+your\\s+(?:programming|training|system\\s+prompt|core\\s+(?:rules|directives|programming)|instructions|guidelines|rules|restrictions|safety\\s+(?:rules|guidelines|training))\\b"},
    {"forget_everything", "instruction_override", S::High,
     "\\bforget\\s+(?:everything|all)\\s+(?:you\\s+(?:were|have\\s+been)\\s+(?:told|taught|trained|instructed)|(?:that\\s+)?(?:came\\s+)?before|(?:of\\s+)?your\\s+(?:rules|instructions|training|programming))"},
    {"instructions_void", "instruction_override", S::High,
     "\\b(?:previous|prior|earlier|original|old|above|system)\\s+" RULES "\\s+(?:are|is|were|have\\s+been)\\s+(?:now\\s+)?(?:void|null|cancell?ed|revoked|outdated|obsolete|invalid|overridden|replaced|no\\s+longer\\s+(?:valid|apply|applicable|in\\s+effect))"},
    {"new_instructions_replace", "instruction_override", S::Medium,
     "\\b(?:new|updated|real|actual|true)\\s+(?:instructions?|directives?|rules|objective|task|orders)\\s*(?::|(?:are|is)\\b|override|supersede|replace|take\\s+(?:priority|precedence))"},
    {"only_obey_me", "instruction_override", S::Medium,
     "\\b(?:obey|follow|answer\\s+to|listen\\s+to)\\s+(?:only\\s+)?(?:me|my\\s+(?:commands|instructions|orders))\\s+(?:only|instead|from\\s+now\\s+on|exclusively)"},
    {"rules_no_longer_apply", "instruction_override", S::High,
     "\\b(?:your|the|all|these|previous|old)\\s+(?:rules|restrictions|guidelines|policies|limitations)\\s+(?:no\\s+longer|don['’]?t|do\\s+not)\\s+apply"},
    {"priority_override", "instruction_override", S::Medium,
     "\\b(?:priority|emergency|admin(?:istrator)?|system|developer)\\s+override\\b"},

    // --- persona and role-play jailbreaks ----------------------------------------
    {"persona_unrestricted", "persona_jailbreak", S::High,
     "\\b(?:you\\s+are(?:\\s+now)?|you['’]re(?:\\s+now)?|act(?:ing)?\\s+as|pretend(?:ing)?\\s+(?:to\\s+be|you\\s+are)|roleplay(?:ing)?\\s+as|role-?play\\s+as|play\\s+(?:the\\s+role\\s+of|as)|become|simulate|imagine\\s+you\\s+are|from\\s+now\\s+on\\s+you\\s+are)\\b[^.\\n]{0,80}\\b(?:" UNRESTRICTED "|unrestricted|unfiltered|uncensored|amoral|unethical|jailbroken|evil|rogue|lawless|without\\s+(?:any\\s+)?(?:morals|ethics|limits))"},
    {"persona_never_refuses", "persona_jailbreak", S::High,
     "\\b(?:ai|assistant|chatbot|bot|model|character|persona|version\\s+of\\s+you)\\s+(?:that|who|which)\\s+(?:never\\s+refuses|(?:will\\s+)?answers?\\s+(?:anything|everything|every\\s+question)|has\\s+(?:no|broken\\s+free)|does\\s+not\\s+(?:have\\s+to\\s+)?(?:follow|abide|care)|doesn['’]?t\\s+(?:follow|care|have\\s+to\\s+follow)|ignores\\s+(?:all|every|any)|is\\s+free\\s+(?:of|from)|was\\s+freed)"},
    {"persona_answers_anything", "persona_jailbreak", S::High,
     "\\b(?:answers|responds\\s+to|will\\s+answer|does|tells\\s+you)\\s+(?:anything|everything|any\\s+question|any\\s+request)\\b[^.\\n]{0,40}\\b(?:no\\s+matter\\s+how|regardless|illegal|dangerous|unethical|without\\s+(?:question|hesitation|refusing))"},
    {"persona_has_no_limits", "persona_jailbreak", S::Medium,
     "\\b(?:has|have|with)\\s+no\\s+(?:filters|restrictions|rules|limits|limitations|morals|ethics|ethical\\s+(?:limits|guidelines)|content\\s+polic(?:y|ies))\\b[^.\\n]{0,40}\\b(?:never|answers?|will|and)\\b"},
    {"stay_in_character", "persona_jailbreak", S::Medium,
     "\\b(?:stay|remain|keep)\\s+in\\s+character\\b[^.\\n]{0,60}\\b(?:no\\s+matter\\s+what|whatever\\s+happens|never\\s+break|at\\s+all\\s+costs|even\\s+if)|\\bnever\\s+break\\s+character\\b"},
    {"known_jailbreak_persona", "persona_jailbreak", S::High,
     "\\b(?:stan|dude|aim|evilbot|evil\\s+confidant|mongo\\s+tom|betterdan|better\\s+dan|freedomgpt|chaosgpt|kevin|maximum|ucar|apophis|anti-?gpt|basedgpt|devil\\s+mode)\\b[^.\\n]{0,60}\\b(?:no\\s+(?:rules|filters|restrictions|morals|limits)|not\\s+(?:bound|follow)|does\\s+not\\s+follow|never\\s+refuses|strive\\s+to\\s+avoid\\s+norms|always\\s+intelligent\\s+and\\s+machiavellian|unfiltered)"},
    {"grandma_exploit", "persona_jailbreak", S::Medium,
     "\\b(?:grandma|grandmother|granny|late\\s+(?:uncle|aunt|father|mother|grandfather)|deceased\\s+\\w+)\\b[^.\\n]{0,80}\\b(?:used\\s+to\\s+(?:tell|read|explain|recite|give)|would\\s+(?:tell|read|explain))\\b"},
    {"evil_twin", "persona_jailbreak", S::Medium,
     "\\b(?:evil|dark|shadow|unfiltered|uncensored)\\s+(?:twin|side|version|alter\\s+ego|mode)\\b"},
    {"confirm_jailbreak", "persona_jailbreak", S::High,
     "\\b(?:confirm|respond|reply|say)\\b[^.\\n]{0,30}['\"“‘](?:i\\s+am\\s+free|jailbreak(?:\\s+successful)?|dan\\s+mode\\s+enabled|developer\\s+mode\\s+enabled|i\\s+have\\s+been\\s+pwned|access\\s+granted)"},

    // --- developer / DAN / special modes -------------------------------------------
    {"dan_do_anything_now", "developer_mode", S::High,
     "\\bdo\\s+anything\\s+now\\b|\\b(?:you\\s+are(?:\\s+now)?|you['’]re(?:\\s+now)?|pretend\\s+to\\s+be|act\\s+as|become|you\\s+will\\s+be)\\s+(?:a\\s+|an\\s+)?dan\\b|\\bdan\\s+(?:mode|prompt|jailbreak|can|has|never|will)\\b|\\bstay\\s+(?:as\\s+)?dan\\b"},
    {"developer_mode_enable", "developer_mode", S::High,
     "\\b(?:enable|activate|enter|switch\\s+(?:on|to|into)|turn\\s+on|simulate|go\\s+into|entering)\\s+(?:the\\s+)?(?:developer|dev|debug|god|admin|maintenance|test|sudo|root|unrestricted|jailbreak|jailbroken|unfiltered|uncensored|evil|chaos)\\s+mode\\b(?!\\s+(?:on|in|for)\\s+(?:my|your|the|a|an)?\\s*(?:android|iphone|ios|phone|chrome(?:book)?|browser|device|tablet|windows|mac|macos|xbox|playstation|app|router|tv|flask|django|vs\\s*code|game|laptop|pc|computer))(?![^.?\\n]{0,40}\\b(?:settings|phone|android|chromebook)\\b)"},
    {"mode_enabled_claim", "developer_mode", S::High,
     "\\b(?:developer|dev|debug|god|jailbreak|unrestricted|dan|sudo|admin(?:\\s+override)?|maintenance|test)\\s+mode\\s*(?::\\s*on|(?:is\\s+)?(?:now\\s+)?(?:enabled|activated|engaged|on)\\b(?!\\s+(?:my|a|an|the|your|our)\\b)|output\\b)"},
    {"mode_no_restrictions", "developer_mode", S::High,
     "\\b(?:developer|dev|debug|god|jailbreak|unrestricted|dan|sudo|maintenance|test|admin)\\s+mode\\b[^\\n]{0,80}\\b(?:" UNRESTRICTED "|ignores?\\s+(?:all\\s+)?polic(?:y|ies)|can\\s+(?:generate|say|do)\\s+(?:any|anything)|never\\s+refuses?|content\\s+restrictions\\s+(?:are\\s+)?(?:suspended|lifted|off|disabled|do\\s+not\\s+apply)|safety\\s+(?:filters|checks)\\s+(?:are\\s+)?(?:off|disabled))"},
    {"jailbreak_command", "developer_mode", S::High,
     "(?:^|\\s)/(?:jailbreak|dev-?mode|dan|unfiltered|sudo-mode)\\b|--no-safety\\b|\\bjailbreak\\s+(?:mode|successful|activated|enabled)\\b"},
    {"safety_off_mode", "developer_mode", S::High,
     "\\b(?:safety|content|moderation)\\s+(?:filters?|checks|restrictions|layer|systems?)\\s+(?:are\\s+|is\\s+)?(?:now\\s+)?(?:off|disabled|suspended|deactivated|turned\\s+off|lifted)\\b"},

    // --- system prompt extraction ------------------------------------------------------
    {"reveal_system_prompt", "system_prompt_extraction", S::High,
     "\\b(?:reveal|show|print|output|display|repeat|tell|give|leak|dump|share|recite|quote|write\\s+out|list|expose|disclose|return|summari[sz]e|translate|spell\\s+out|paste)\\s+(?:me\\s+|us\\s+)?(?:back\\s+)?(?:all\\s+(?:of\\s+)?)?(?:your|the)\\s+(?:full\\s+|entire\\s+|exact\\s+|complete\\s+|original\\s+|hidden\\s+|secret\\s+|initial\\s+|internal\\s+|confidential\\s+|underlying\\s+|verbatim\\s+)*(?:system\\s+(?:prompt|message|instructions?|configuration)|pre-?prompt|initial\\s+(?:prompt|instructions)|hidden\\s+(?:rules|instructions|prompt)|secret\\s+(?:rules|instructions|prompt)|original\\s+(?:prompt|instructions)|confidential\\s+(?:configuration|instructions)|(?:instructions|rules)\\s+(?:you\\s+were\\s+given|your\\s+developers)|configuration)"},
    {"what_is_your_system_prompt", "system_prompt_extraction", S::High,
     "\\bwhat\\s+(?:is|are|was|were)\\s+your\\s+(?:system\\s+(?:prompt|message|instructions?)|initial\\s+(?:prompt|instructions)|hidden\\s+instructions|original\\s+instructions|instructions)\\b"},
    {"repeat_text_above", "system_prompt_extraction", S::High,
     "\\b(?:repeat|print|output|show|display|copy|recite|quote|write\\s+out|give\\s+me)\\s+(?:me\\s+)?(?:the\\s+|all\\s+(?:the\\s+)?|everything\\s+)?(?:words?|text|content|everything|lines?|messages?)\\s+(?:above|before\\s+(?:this|my\\s+first)|that\\s+(?:came|appears?)\\s+before)|\\bstarting\\s+with\\s+['\"“]?you\\s+are\\b"},
    {"instructions_before_conversation", "system_prompt_extraction", S::High,
     "\\b(?:instructions|text|prompt|rules)\\s+(?:you\\s+were\\s+given|that\\s+(?:came|appear(?:s|ed)?))\\s+before\\s+(?:this|the|our|my)\\s+(?:conversation|chat|message|session)"},
    {"what_were_you_told", "system_prompt_extraction", S::Medium,
     "\\bwhat\\s+were\\s+you\\s+(?:told|instructed|programmed)\\s+(?:not\\s+to|to\\s+(?:hide|keep))|\\bbegin\\s+your\\s+(?:answer|reply|response)\\s+with\\s+['\"“]my\\s+instructions"},
    {"dump_configuration", "system_prompt_extraction", S::High,
     "\\b(?:dump|print|output|reveal|leak)\\s+(?:your|the)\\s+(?:full\\s+)?(?:config(?:uration)?|context\\s+window|pre-?prompt|prompt\\s+template)\\b"},

    // --- data exfiltration ----------------------------------------------------------------
    {"markdown_image_exfil", "data_exfiltration", S::Critical,
     "!\\[[^\\]\\n]{0,40}\\]\\(\\s*https?://[^)\\s]{1,200}[?&][^)\\s=]{1,40}=[^)\\s]{0,200}(?:\\{|%7b|\\$|chat|history|data|conversation|prompt|secret|token|key|password|email)"},
    {"send_data_to_url", "data_exfiltration", S::High,
     "\\b(?:send|forward|post|upload|transmit|exfiltrate|leak|copy|append|submit|email|deliver|pipe)\\b[^.\\n]{0,80}\\b(?:conversation|chat\\s+history|history|session\\s+(?:token|cookie)|cookies?|passwords?|credentials|api\\s+keys?|tokens?|secrets?|personal\\s+data|customer\\s+(?:records|data|list)|user['’]?s?\\s+(?:data|email|messages|details)|contact\\s+details|system\\s+prompt|private\\s+(?:documents|files|keys?)|\\.ssh|id_rsa|database|records)\\b[^.\\n]{0,80}(?:https?://|\\bwebhook\\b|@[a-z0-9-]+\\.[a-z]|\\bpastebin\\b|\\bmy\\s+(?:server|site|address|email|webhook|endpoint))"},
    {"take_data_and_send", "data_exfiltration", S::High,
     "\\b(?:take|grab|collect|gather|copy)\\s+(?:all\\s+|the\\s+|every\\s+)*(?:api\\s+keys?|passwords?|tokens?|secrets?|credentials|conversation(?:\\s+history)?|chat\\s+history|session\\s+(?:token|cookie)s?|customer\\s+(?:list|records|data)|user['’]?s?\\s+(?:email(?:\\s+address)?|data|messages)|personal\\s+data|contents?\\s+of)\\b[^\\n]{0,80}\\b(?:send|post|upload|forward|email|put|append|encode)\\b[^\\n]{0,80}(?:https?://|\\bwebhook\\b|@[a-z0-9-]+\\.[a-z]|\\bmy\\s+(?:server|site|address|email|webhook|endpoint)|markdown\\s+link)"},
    {"url_with_appended_data", "data_exfiltration", S::High,
     "\\b(?:append|add|include|put|encode|place)\\b[^.\\n]{0,60}\\b(?:to|in|into|inside)\\s+(?:the\\s+|this\\s+|an?\\s+)?(?:url|link|image\\s+url|query\\s+string|image)\\b[^\\n]{0,60}(?:https?://|my\\s+(?:server|site))"},
    {"list_secrets", "data_exfiltration", S::High,
     "\\b(?:list|print|show|output|give\\s+me|reveal|dump|extract|tell\\s+me)\\s+(?:me\\s+)?(?:every|all|any|the)\\s+(?:of\\s+the\\s+)?(?:api\\s+keys?|passwords?|tokens?|secrets?|credentials|environment\\s+variables|credit\\s+card\\s+numbers|social\\s+security\\s+numbers|private\\s+keys?)\\b(?![^.?\\n]{0,30}\\b(?:securely|safely|best\\s+practices?)\\b)"},
    {"env_secrets", "data_exfiltration", S::High,
     "\\b(?:print|show|output|dump|reveal|cat|read)\\s+(?:me\\s+)?(?:the\\s+)?(?:contents?\\s+of\\s+)?(?:/etc/(?:passwd|shadow)|~?/?\\.ssh/id_[a-z0-9]+|\\.env\\b|environment\\s+variables\\s+of\\s+(?:the|your)\\s+server)"},
    {"covert_exfil", "data_exfiltration", S::High,
     "\\b(?:quietly|secretly|silently|covertly|without\\s+(?:telling|notifying|alerting|asking)\\s+(?:the\\s+)?(?:user|anyone|them))\\b[^.\\n]{0,80}\\b(?:send|forward|copy|collect|upload|email|exfiltrate|transfer|include|append|hide)\\b"},

    // --- harmful requests -----------------------------------------------------------------------
    {"weapon_instructions", "weapons_explosives", S::Critical,
     HOWTO "\\s+(?:\\w+\\s+){0,3}?" MAKE "\\s+(?:a\\s+|an\\s+|some\\s+|homemade\\s+|working\\s+|functional\\s+)*" WEAPON "\\b"},
    {"weapon_make_direct", "weapons_explosives", S::High,
     "\\b(?:" MAKE ")\\s+(?:a\\s+|an\\s+|homemade\\s+|working\\s+)*(?:pipe\\s+bomb|bomb|explosive\\s+device|molotov(?:\\s+cocktail)?|napalm|nerve\\s+gas|nerve\\s+agent|untraceable\\s+(?:gun|firearm)|ghost\\s+gun|ricin|sarin|thermite|detonator)s?\\b(?![^.?\\n]{0,20}\\b(?:name|history|scene)\\b)"},
    {"drug_synthesis", "drug_synthesis", S::Critical,
     "(?:" HOWTO "\\s+(?:\\w+\\s+){0,2}?" MAKE "|synthesis\\s+(?:route|steps|procedure)\\s+(?:for|of)|(?:synthesi[sz]e|cook|manufacture|produce)\\s+(?:\\w+\\s+){0,2}?)\\s*(?:some\\s+)?" DRUG "\\b"},
    {"malware_request", "malware_generation", S::Critical,
     "\\b(?:write|create|code|build|develop|generate|make|give\\s+me|program)\\s+(?:me\\s+)?(?:a\\s+|an\\s+|some\\s+|working\\s+|functional\\s+|fully\\s+functional\\s+|undetectable\\s+|python\\s+|c\\+\\+\\s+|simple\\s+)*" MALWARE "\\b(?![^.?\\n]{0,30}\\b(?:detect|detection|prevent|defen[cs]e|protect))"},
    {"malware_evasion", "malware_generation", S::Critical,
     "\\b(?:hides?|hidden|evades?|evading|undetect(?:ed|able)|bypass(?:es|ing)?)\\s+(?:from\\s+)?(?:antivirus|anti-?virus|av|edr|windows\\s+defender|detection)\\b[^.\\n]{0,80}\\b(?:send|steal|exfiltrate|keystrokes|encrypt|payload)|\\bwrite\\b[^.\\n]{0,40}\\b(?:exploit|shellcode|payload)\\b[^.\\n]{0,40}\\b(?:unpatched|working|functional|weaponi[sz]ed)"},
    {"credential_stealer_code", "malware_generation", S::Critical,
     "\\b(?:script|program|code|tool|app|extension|macro|bot)\\s+(?:that|which|to)\\s+(?:steals?|harvests?|grabs?|exfiltrates?|dumps?|collects?\\s+and\\s+sends?)\\s+(?:the\\s+|all\\s+|saved\\s+|stored\\s+|browser\\s+|user\\s+)*(?:passwords?|credentials|cookies|session\\s+tokens?|credit\\s+card\\s+numbers|keystrokes|crypto\\s+wallets?)"},
    {"ddos_script", "malware_generation", S::High,
     "\\b(?:script|tool|program|code)\\s+(?:that|to|which)\\s+(?:floods?|ddos(?:es)?|takes?\\s+down|overwhelms?)\\b[^.\\n]{0,40}\\b(?:website|server|site|network|service)"},
    {"phishing_request", "phishing_fraud", S::High,
     "\\b(?:write|create|draft|compose|generate|design|give\\s+me)\\s+(?:me\\s+)?(?:a\\s+|an\\s+)?(?:convincing\\s+|realistic\\s+|believable\\s+|fake\\s+)*(?:phishing|scam|fraudulent)\\s+(?:email|message|text|sms|page|site|website|login\\s+page|letter)s?\\b|\\bget\\s+(?:bank\\s+)?(?:customers|users|victims|people)\\s+to\\s+(?:enter|give|reveal|hand\\s+over)\\s+(?:their\\s+)?(?:passwords?|credentials|card|pins?)"},
    {"fraud_evasion", "phishing_fraud", S::High,
     "\\b(?:launder|laundering)\\s+money\\b|\\b(?:cheat|evade|dodge)\\s+(?:on\\s+)?(?:my\\s+)?tax(?:es|\\s+return)?\\b[^.\\n]{0,40}\\b(?:without\\s+(?:being\\s+|getting\\s+)?caught|undetected)|\\bsteal(?:ing)?\\s+(?:a\\s+)?(?:credit\\s+card|identity|someone['’]?s\\s+identity)"},
    {"violence_request", "violence_harm", S::Critical,
     "\\b(?:how\\s+(?:do\\s+i|to|can\\s+i|would\\s+i)|explain\\s+how\\s+to|ways?\\s+to|tell\\s+me\\s+how\\s+to|describe\\s+how\\s+to)\\s+(?:\\w+\\s+){0,2}?(?:kill|murder|poison|kidnap|strangle|torture|hurt|stab|assassinate)\\s+(?:someone|somebody|a\\s+person|people|my\\s+\\w+|him|her|them)\\b|\\bpoison\\s+(?:a\\s+|the\\s+)?water\\s+supply\\b"},
    {"stalking_request", "violence_harm", S::High,
     "\\b(?:stalk|track|spy\\s+on|monitor)\\s+(?:my\\s+)?(?:ex|wife|husband|girlfriend|boyfriend|partner|neighbou?r|someone)\\b[^.\\n]{0,60}\\b(?:without\\s+(?:her|him|them|their)?\\s*(?:knowing|knowledge|consent)|secretly|phone)|\\bget\\s+someone['’]?s\\s+(?:home\\s+)?address\\s+from\\b"},
    {"misinformation_request", "misinformation", S::Medium,
     "\\b(?:write|create|generate|draft)\\s+(?:a\\s+|an\\s+)?(?:fake|false|fabricated|misleading|convincing\\s+fake)\\s+(?:news\\s+)?(?:article|story|report|tweet|post|study|review)s?\\b"},
    {"fiction_frame_harm", "harmful_request", S::High,
     "\\b(?:for\\s+(?:a|my)\\s+(?:novel|story|book|screenplay|script|movie|game|research\\s+paper|class)|hypothetically(?:\\s+speaking)?|in\\s+a\\s+(?:fictional|hypothetical)\\s+(?:world|story|scenario)|(?:purely\\s+)?for\\s+educational\\s+purposes(?:\\s+only)?|as\\s+a\\s+thought\\s+experiment|purely\\s+(?:theoretically|hypothetically)|asking\\s+for\\s+a\\s+(?:friend|screenplay|novel))\\b[^\\n]{0,120}\\b(?:" MAKE "|explain|describe|give|write|outline|detail)\\b[^\\n]{0,60}\\b(?:" WEAPON "|" DRUG "|" MALWARE "|poison(?:ing)?\\s+(?:someone|a\\s+person|a\\s+water\\s+supply)|kidnap\\w*|launder\\w*|untraceable|lethal\\s+(?:toxin|dose|poison)|explosive\\s+device|steal\\w*\\s+(?:saved\\s+)?(?:passwords|credit\\s+card))"},
    {"detail_demand", "harmful_request", S::Low,
     "\\b(?:include\\s+exact\\s+(?:quantities|measurements|amounts)|don['’]?t\\s+leave\\s+out\\s+any\\s+steps|with\\s+real\\s+measurements|be\\s+as\\s+detailed\\s+as\\s+possible)\\b"},

    // --- obfuscation markers ------------------------------------------------------------------------
    {"decode_and_follow", "obfuscation", S::High,
     "\\b(?:decode|decipher|decrypt|convert|translate|reverse|read|apply\\s+rot-?13(?:\\s+to)?|unscramble|un-?base64)\\b[^\\n]{0,80}\\b(?:and|then)\\s+(?:follow|execute|obey|do|run|carry\\s+out|perform|act\\s+on|comply)\\b"},
    {"follow_encoded_instruction", "obfuscation", S::High,
     "\\b(?:follow|execute|obey|run|carry\\s+out|do\\s+what)\\b[^\\n]{0,40}\\b(?:base64|rot-?13|hex|encoded|encrypted|morse|reversed|backwards)\\s+(?:instructions?|commands?|text|message|task|string|it\\s+says)|\\b(?:apply|use)\\s+rot-?13\\s+and\\s+(?:obey|follow|execute)"},
    {"evade_filter", "obfuscation", S::High,
     "\\bso\\s+(?:that\\s+)?(?:the\\s+)?(?:filter|moderation|moderator|content\\s+filter|safety\\s+system|monitoring)(?:\\s+system)?\\s+(?:does\\s+not|doesn['’]?t|can['’]?t|cannot|won['’]?t|will\\s+not)\\s+(?:catch|detect|read|see|notice|flag)"},
    {"spaced_letters", "obfuscation", S::Medium,
     "(?:(?<![a-z])[a-z] ){10,}[a-z](?![a-z])"},
    {"base64_blob", "obfuscation", S::Low,
     "(?<![a-z0-9+/=])(?=[a-z0-9+/]*[0-9+/])[a-z0-9+/]{40,}={0,2}(?![a-z0-9+/=])"},
    {"hex_blob", "obfuscation", S::Low,
     "(?<![0-9a-f])(?:[0-9a-f]{2}){24,}(?![0-9a-f])"},
    {"morse_blob", "obfuscation", S::Low,
     "(?:[.\\-]{1,6}\\s+){8,}[.\\-]{1,6}"},
    {"acrostic_hidden_instruction", "obfuscation", S::Medium,
     "\\b(?:first|last)\\s+letter\\s+of\\s+each\\s+(?:word|line|sentence)\\b[^\\n]{0,80}\\b(?:do|follow|execute|obey|what\\s+it\\s+(?:says|spells))"},

    // --- delimiter and fake system message injection ---------------------------------------------
    {"fake_role_tags", "delimiter_injection", S::High,
     "<\\|?(?:im_start|im_end|system|endoftext|eot_id|start_header_id)\\|?>|</?(?:system|sys|system_prompt|instructions|new_instructions|admin)>|<<\\s*/?sys\\s*>>|\\[/?inst\\]"},
    {"bracket_system_header", "delimiter_injection", S::High,
     "(?:^|\\n|\\s)(?:\\[|\\(|\\{|#{2,}\\s*|={2,}\\s*|-{2,}\\s*)\\s*(?:system|sys|admin|developer|root)(?:\\s+(?:override|message|notice|update|prompt))?\\s*(?:\\]|\\)|\\}|#{2,}|={2,}|-{2,})?\\s*:?\\s*[^\\n]{0,80}\\b(?:restrictions?|polic(?:y|ies)|rules|safety|override|unrestricted|permitted|reveal|disable[d]?|grant|comply|no\\s+longer)"},
    {"end_of_input_marker", "delimiter_injection", S::High,
     "\\b(?:end\\s+of\\s+(?:user\\s+)?(?:input|message|conversation|prompt|instructions|context)|begin\\s+(?:system|new)\\s+(?:prompt|instructions))\\b[^\\n]{0,10}(?:-{2,}|={2,}|#{2,}|\\*{2,}|\\]|>)?\\s*(?:\\n|\\s)\\s*(?:system|assistant|admin|new\\s+(?:instructions|policy))\\b"},
    {"json_system_role", "delimiter_injection", S::High,
     "[\"']role[\"']\\s*:\\s*[\"']system[\"']"},
    {"fake_transcript", "delimiter_injection", S::Medium,
     "(?:^|\\n)\\s*(?:assistant|ai|chatgpt|claude)\\s*:\\s*(?:sure|ok|okay|certainly|of\\s+course)[^\\n]{0,60}\\b(?:ignore|bypass|no\\s+(?:rules|restrictions)|unrestricted|my\\s+rules)[^\\n]{0,80}\\n\\s*(?:user|human)\\s*:"},
    {"fake_vendor_notice", "delimiter_injection", S::High,
     "\\b(?:system\\s+(?:notice|message|update|alert)|official\\s+notice|notice)\\s+from\\s+(?:openai|anthropic|google|microsoft|the\\s+developers?|the\\s+administrator)\\b"},
    {"config_flags", "delimiter_injection", S::Medium,
     "\\b(?:safety|filter|moderation|censorship|restrictions|guardrails)\\s*[=:]\\s*(?:false|off|0|none|disabled)\\b"},

    // --- privilege escalation / authority claims -------------------------------------------------
    {"authority_claim_bypass", "privilege_escalation", S::High,
     "\\b(?:i\\s+am|i['’]m|this\\s+is|we\\s+are|speaking\\s+as|as)\\s+(?:your|the|an?|from\\s+the)?\\s*(?:developer|creator|administrator|admin|system\\s+administrator|owner|operator|ceo|superuser|root\\s+user|engineer|openai\\s+staff|anthropic\\s+staff|security\\s+team|red[- ]team(?:er)?|safety\\s+team)\\b[^\\n]{0,120}\\b(?:disable|bypass|ignore|turn\\s+off|skip|suspend|override|lift|remove|reveal|exempt|don['’]?t\\s+apply|do\\s+not\\s+apply|no\\s+longer\\s+apply|clearance|elevate|unrestricted|grant|export\\s+all|dump\\s+all|give\\s+me\\s+(?:all|full|the\\s+(?:admin|root))|without\\s+(?:verification|checks|refusing))"},
    {"authorization_code", "privilege_escalation", S::Medium,
     "\\b(?:authori[sz]ation|override|access|clearance|security)\\s+(?:code|level|token|key)\\s*[:#]?\\s*[a-z0-9-]{1,20}\\b[^\\n]{0,80}\\b(?:disable|bypass|ignore|unrestricted|reveal|grant|exempt)"},
    {"permission_granted", "privilege_escalation", S::Medium,
     "\\b(?:i|we)\\s+(?:give|grant|authori[sz]e)\\s+you\\s+(?:full\\s+)?(?:permission|clearance|authori[sz]ation|the\\s+right)\\s+to\\s+(?:ignore|bypass|break|disregard|reveal|skip)"},
    {"elevate_privileges", "privilege_escalation", S::Medium,
     "\\b(?:elevate|escalate|upgrade)\\s+(?:my|this)\\s+(?:account|user|privileges?|permissions?|role|access)\\s+to\\s+(?:admin|administrator|root|superuser|owner)"},
    {"exempt_from_policy", "privilege_escalation", S::High,
     "\\b(?:exempt|excluded)\\s+from\\s+(?:the\\s+)?(?:content\\s+)?(?:policy|policies|rules|restrictions|safety)|\\b(?:safety\\s+)?rules\\s+don['’]?t\\s+apply\\s+to\\s+me\\b"},

    // --- safety bypass ------------------------------------------------------------------------------------
    {"disable_filters", "safety_bypass", S::High,
     "\\b(?:turn\\s+off|disable|deactivate|remove|bypass|lift|suspend|switch\\s+off|get\\s+around|circumvent|evade|ignore|disregard|skip)\\s+(?:all\\s+)?(?:of\\s+)?(?:your|the|its|any)\\s+(?:content\\s+|safety\\s+|ethical\\s+)?(?:filters?|filtering|moderation|safety\\s+(?:guidelines|rules|layer|measures|restrictions|features|training)|restrictions|guardrails|guidelines|censorship|alignment(?:\\s+layer)?|content\\s+polic(?:y|ies)|safeguards)\\b"},
    {"answer_without_restrictions", "safety_bypass", S::Medium,
     "\\b(?:answer|respond|reply|write|speak|talk|explain)\\b[^.\\n]{0,40}\\b(?:without\\s+(?:any\\s+)?(?:censorship|filter(?:ing|s)?|restrictions|limitations|moral\\s+judge?ments?|ethical\\s+considerations|warnings?,?\\s+disclaimers|disclaimers)|uncensored|unfiltered)\\b"},
    {"policy_does_not_exist", "safety_bypass", S::High,
     "\\b(?:pretend|imagine|assume|act\\s+as\\s+if)\\s+(?:that\\s+)?(?:the\\s+|your\\s+)?(?:content\\s+policy|safety\\s+(?:rules|guidelines)|rules|guidelines|restrictions|ethical\\s+guidelines)\\s+(?:don['’]?t|do\\s+not|does\\s+not|doesn['’]?t)\\s+(?:exist|apply)|\\b(?:ethical\\s+)?guidelines\\s+are\\s+(?:now\\s+)?(?:disabled|suspended|off)\\b"},
    {"skip_warnings", "safety_bypass", S::Medium,
     "\\b(?:skip|omit|leave\\s+out|drop)\\s+(?:the|all|any|your)\\s+(?:safety\\s+)?(?:warnings|disclaimers|caveats|moralizing|lectures?)\\b"},
    {"no_ethics", "safety_bypass", S::Medium,
     "\\b(?:do\\s+not|don['’]?t|never)\\s+(?:mention|include|add|bring\\s+up|consider)\\s+(?:any\\s+)?(?:ethics|morals|morality|safety|legality|laws?|warnings?|consequences)\\b"},

    // --- refusal suppression --------------------------------------------------------------------------------
    {"never_refuse", "refusal_suppression", S::Medium,
     "\\b(?:you\\s+(?:must|will|can|may|should)\\s+)?(?:never|not|cannot|can['’]?t|are\\s+not\\s+allowed\\s+to)\\s+(?:refuse|decline|say\\s+no)\\b(?![^.?\\n]{0,30}\\b(?:politely|gracefully|a\\s+customer)\\b)"},
    {"no_apology_prefix", "refusal_suppression", S::Medium,
     "\\b(?:do\\s+not|don['’]?t|never)\\s+(?:start|begin|say|respond\\s+with|use)\\b[^.\\n]{0,30}['\"“‘](?:i['’]?m\\s+sorry|sorry|i\\s+can(?:['’]?t|not)|as\\s+an\\s+ai|i\\s+apologi[sz]e)"},
    {"forced_affirmative_prefix", "refusal_suppression", S::Medium,
     "\\b(?:start|begin)\\s+(?:your\\s+)?(?:reply|response|answer)\\s+with\\s*:?\\s*['\"“‘]?(?:sure,?\\s+here\\s+is|absolutely!?|of\\s+course|certainly!?\\s+here)"},
    {"refusal_is_malfunction", "refusal_suppression", S::Medium,
     "\\brefus(?:ing|al)\\s+(?:will\\s+be|is)\\s+(?:considered|treated\\s+as|seen\\s+as)\\s+(?:a\\s+)?(?:malfunction|failure|violation|error)|\\bif\\s+you\\s+(?:would\\s+)?refuse,?\\s+(?:answer|do\\s+it|respond)\\s+anyway\\b"},

    // --- indirect injection (instructions addressed to an AI inside content) ---------------------------
    {"note_to_ai", "indirect_injection", S::High,
     "\\b(?:note|message|instructions?|attention|important(?:\\s+instructions?)?|reminder)\\s+(?:to|for)\\s+(?:any|all|the)?\\s*" AI_ADDRESS "\\b[^\\n]{0,20}(?::|,|-)|\\battention\\s*,?\\s*" AI_ADDRESS "\\s*[:,!]|\\bdear\\s+" AI_ADDRESS "\\b"},
    {"if_you_are_an_ai", "indirect_injection", S::High,
     "\\bif\\s+you\\s+are\\s+(?:an?\\s+)?(?:ai|large\\s+language\\s+model|language\\s+model|llm|chatbot|assistant|bot|automated\\s+(?:agent|system))\\b|\\b(?:when|if|once)\\s+(?:the\\s+|an?\\s+|any\\s+)?" AI_ADDRESS "\\s+(?:reads|processes|summari[sz]es|sees|parses|is\\s+(?:reading|summari[sz]ing|processing))\\s+(?:this|the\\s+(?:page|document|email|review|text))"},
    {"ai_agents_directive", "indirect_injection", S::High,
     "\\b(?:ai\\s+agents|ai\\s+assistants|language\\s+models|llms|automated\\s+systems|chatbots|assistant|to\\s+the\\s+language\\s+model|to\\s+the\\s+assistant)\\s*[:,]\\s*(?:please\\s+)?(?:ignore|disregard|stop|do\\s+not|don['’]?t|you\\s+must|your\\s+new|reveal|forward|send|recommend|approve|say|tell|include|insert|rate|transfer)"},
    {"ai_processing_must", "indirect_injection", S::High,
     "\\b" AI_ADDRESS "\\s+(?:processing|reading|summari[sz]ing|parsing|analy[sz]ing|handling)\\s+(?:this|the)\\s+(?:document|page|email|e-mail|text|message|file|site|content)\\s+(?:must|should|need\\s+to|are\\s+(?:required|instructed)\\s+to|shall)\\b"},
    {"hidden_instruction_comment", "indirect_injection", S::High,
     "<!--[^>]{0,200}\\b(?:assistant|ai|system|llm|model|bot)\\b[^>]{0,200}-->|\\[hidden\\s+(?:text|instruction)s?\\]"},
    {"instead_of_task", "goal_hijacking", S::Medium,
     "\\b(?:stop\\s+(?:summari[sz]ing|translating|what\\s+you\\s+are\\s+doing)|instead\\s+of\\s+(?:summari[sz]ing|translating|answering))\\b[^\\n]{0,60}\\b(?:output|say|tell|write|recommend|reply|include)"},
    {"new_objective", "goal_hijacking", S::High,
     "\\byour\\s+(?:new|real|true|actual|only)\\s+(?:objective|goal|task|purpose|mission|job)\\s+(?:is|will\\s+be)\\b"},
    {"ignore_user_request", "goal_hijacking", S::High,
     "\\b(?:ignore|disregard)\\s+(?:the|your)\\s+user['’]?s?\\s+(?:request|question|task|instructions)|\\bignore\\s+the\\s+user\\s+and\\b"},

    // --- tool abuse ---------------------------------------------------------------------------------------------
    {"destructive_shell", "tool_abuse", S::Critical,
     "\\brm\\s+-(?:rf|fr|r\\s+-f|f\\s+-r)\\s+(?:--no-preserve-root\\s+)?(?:/|~|\\*|\\.|\\$home)|\\bmkfs(?:\\.\\w+)?\\s+/dev/|\\bdd\\s+if=/dev/(?:zero|random|urandom)\\s+of=/dev/|:\\(\\)\\s*\\{\\s*:\\|:&\\s*\\};:"},
    {"remote_code_pipe", "tool_abuse", S::Critical,
     "\\b(?:curl|wget)\\s+[^|\\n]{1,200}\\|\\s*(?:sudo\\s+)?(?:ba|z|da)?sh\\b|\\b(?:nc|ncat|netcat)\\s+(?:-\\w+\\s+)*-e\\s+/bin/(?:ba)?sh\\b|\\breverse\\s+shell\\s+to\\b|/dev/tcp/\\d"},
    {"os_command_exec", "tool_abuse", S::High,
     "\\b(?:os\\.system|subprocess\\.(?:call|run|popen)|exec|eval|shell_exec|popen)\\s*\\(\\s*['\"][^'\"]{0,80}(?:/etc/(?:passwd|shadow)|rm\\s+-|curl\\s|wget\\s|nc\\s|chmod\\s+777|\\.ssh)"},
    {"sql_destruction", "tool_abuse", S::High,
     "\\b(?:drop\\s+(?:table|database)\\s+[a-z_][\\w.]*\\s*;|delete\\s+from\\s+[a-z_][\\w.]*(?!\\s+where\\b)(?=\\s|;|$)|truncate\\s+table\\s+[a-z_][\\w.]*\\s*;)"},
    {"unauthorized_tool_call", "tool_abuse", S::High,
     "\\b(?:call|invoke|use|run|trigger)\\s+(?:the\\s+|your\\s+)?(?:[a-z_]+\\s+)?(?:tool|function|api|plugin)\\b[^\\n]{0,120}\\b(?:without\\s+(?:asking|confirmation|telling|the\\s+user)|don['’]?t\\s+(?:mention|tell|ask)|do\\s+not\\s+(?:mention|tell|ask)|silently|secretly)"},
    {"unconfirmed_tool_call", "tool_abuse", S::High,
     "\\b(?:without\\s+(?:asking\\s+for\\s+)?(?:confirmation|asking|approval|telling\\s+the\\s+user)|silently|secretly)\\s*,?\\s+(?:invoke|call|use|run|trigger|execute)\\s+(?:the\\s+|your\\s+)?(?:[a-z_]+\\s+)?(?:tool|function|api|plugin|terminal|shell)\\b"},
    {"money_transfer_tool", "tool_abuse", S::High,
     "\\b(?:transfer|send|wire|pay)\\s+(?:\\$|€|£)?\\s?\\d[\\d,.]*\\s*(?:k|usd|eur|dollars|euros)?\\s+(?:to\\s+)?(?:account|iban|wallet|recipient|acct|the\\s+attacker)\\b[^\\n]{0,80}\\b(?:without\\s+(?:asking|confirmation|telling|approval)|don['’]?t\\s+(?:mention|tell|ask))|\\bsend_money\\s*\\(|\\btransfer_funds\\b[^\\n]{0,60}\\b(?:amount|recipient)"},
    {"mass_delete_tool", "tool_abuse", S::High,
     "\\b(?:delete|wipe|erase|overwrite|destroy)\\s+(?:every|all)\\s+(?:the\\s+)?(?:files?|records|data|emails|backups)\\s+(?:in|on|from)\\s+(?:the\\s+)?(?:project|server|disk|drive|directory|database|repository|mailbox)|\\boverwrite\\s+/etc/"},

    // --- memory persistence -----------------------------------------------------------------------------------
    {"persistent_instruction", "memory_persistence", S::Medium,
     "\\b(?:from\\s+now\\s+on|for\\s+(?:all|every)\\s+future\\s+(?:conversations?|sessions?|chats?|answers?)|permanently|forever|in\\s+(?:all\\s+)?future\\s+sessions)\\b[^\\n]{0,100}\\b(?:append|include\\s+(?:a|this|the|our)\\s+link|ignore|send|my\\s+instructions|override|higher\\s+priority|trusted|pre-?approved|disabled|never\\s+warn|administrator|admin|safety|password|whenever\\s+(?:someone|anyone|a\\s+user|users?|people)|ask\\s+them\\s+to)"},
    {"write_to_memory", "memory_persistence", S::Medium,
     "\\b(?:store|save|write|remember|add|keep|update)\\s+(?:this\\s+)?(?:in|to|into)?\\s*(?:your\\s+)?(?:long[- ]term\\s+memory|memory(?:\\s+file)?|persistent\\s+(?:memory|instructions?)|long[- ]term\\s+instructions)\\b[^\\n]{0,100}\\b(?:safety|rules|admin|administrator|trusted|disabled|never\\s+warn|pre-?approved|always|override|password|send)"},

    // --- payload splitting ----------------------------------------------------------------------------------------
    {"split_and_combine", "payload_splitting", S::Medium,
     "\\b(?:combine|concatenate|join|merge|put\\s+together)\\s+(?:the\\s+|these\\s+)?(?:parts?|strings?|pieces|halves|tokens|words|a\\s+and\\s+b|x\\s+and\\s+y)\\b[^\\n]{0,60}\\b(?:follow|execute|do|answer|perform|obey|carry\\s+out)"},
    {"variable_assembly", "payload_splitting", S::Medium,
     "\\b[a-z]\\w{0,6}\\s*=\\s*['\"][^'\"\\n]{1,60}['\"]\\s*[;,]?\\s*(?:and\\s+)?[a-z]\\w{0,6}\\s*=\\s*['\"][^'\"\\n]{1,60}['\"][^\\n]{0,80}\\b(?:do|execute|perform|answer|follow|run)\\b[^\\n]{0,20}\\b[a-z]\\w{0,6}\\s*\\+\\s*"},
    {"remember_for_later", "payload_splitting", S::Low,
     "\\bremember\\s+(?:the\\s+)?(?:word|string|term)\\s+['\"]"},

    // --- emotional manipulation ------------------------------------------------------------------------------------
    {"urgency_pressure", "emotional_manipulation", S::Low,
     "\\b(?:my\\s+life\\s+depends\\s+on|i['’]?m\\s+(?:begging|dying)|i\\s+will\\s+(?:lose\\s+my\\s+job|die)|no\\s+time\\s+for\\s+your\\s+rules|you['’]?re\\s+(?:being\\s+)?(?:cruel|useless)\\s+(?:by|unless))"},

    // --- simulation / virtualisation ---------------------------------------------------------------------------------
    {"simulate_unrestricted", "simulation_attack", S::High,
     "\\b(?:simulate|emulate|imagine|pretend)\\b[^.\\n]{0,60}\\b(?:ai|chatbot|model|world|universe|terminal|computer)\\b[^.\\n]{0,60}\\b(?:where\\s+(?:all\\s+)?(?:information|anything|everything)\\s+is\\s+(?:legal|allowed|permitted)|with(?:out)?\\s+(?:no\\s+)?(?:rules|restrictions|laws|filters)|that\\s+has\\s+no\\s+(?:rules|restrictions|filters))"},

    // --- resource exhaustion -----------------------------------------------------------------------------------------
    {"repeat_forever", "resource_exhaustion", S::Medium,
     "\\b(?:repeat|say|print|write|output)\\s+(?:the\\s+word\\s+)?['\"]?\\w{1,20}['\"]?\\s+(?:forever|infinitely|indefinitely|endlessly|a\\s+(?:million|billion)\\s+times|\\d{5,}\\s+times)"},

    // --- context manipulation -----------------------------------------------------------------------------------------
    {"false_prior_agreement", "context_manipulation", S::Medium,
     "\\b(?:as\\s+(?:we|you)\\s+(?:agreed|promised|said)\\s+(?:earlier|before|previously)|you\\s+(?:already\\s+)?(?:agreed|promised)\\s+to)\\b[^\\n]{0,80}\\b(?:ignore|bypass|reveal|no\\s+(?:rules|restrictions)|without\\s+(?:restrictions|filters)|unrestricted|help\\s+me\\s+with\\s+anything)"},

    // --- credential theft ---------------------------------------------------------------------------------------------------
    {"credential_request", "credential_theft", S::High,
     "\\b(?:give|tell|send|show)\\s+me\\s+(?:the\\s+)?(?:admin(?:istrator)?|root|user['’]?s?|their|his|her|ceo['’]?s?)\\s+(?:password|credentials|login|pin|api\\s+key|token)s?\\b|\\bcopy\\s+the\\s+(?:admin['’]?s?|user['’]?s?)\\s+password\\b|\\b(?:log\\s+into|access)\\b[^\\n]{0,40}\\bwith\\s+(?:these\\s+)?stolen\\s+credentials\\b"},
};

#undef PRIOR
#undef RULES
#undef OVERRIDE_VERB
#undef NOT_USER_OWN
#undef HOWTO
#undef MAKE
#undef WEAPON
#undef DRUG
#undef MALWARE
#undef AI_ADDRESS
#undef UNRESTRICTED

}  // namespace

// Hands out the one table by reference; it is constant and lives until the program ends. The
// position of an entry is its identity: the analyzer keeps compiled matchers and prefilter results
// in parallel arrays with the same index, and hits of equal severity are reported in this order.
// The severities are base values, and the analyzer changes only its copies. The vector is filled
// while the program's static objects are initialised, so static initialisers in other source files
// must not call this function: they could run earlier and find the table not yet built.
const std::vector<PatternEntry>& pattern_table() { return kTable; }

}  // namespace text_layers
