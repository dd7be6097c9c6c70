// The pattern layer's literal prefilter, built into this module as well: one
// Aho-Corasick pass over a folded reply tells which registry patterns can
// match at all.  The source is shared rather than copied; each extension
// module carries its own (hidden) copy of the class.
#include "components/text_layers/literal_prefilter.cpp"
