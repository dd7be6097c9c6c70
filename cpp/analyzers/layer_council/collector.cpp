// Vote collection: every present layer is asked for its vote, strictly one
// after another, in the layer table's vote order; optional layers are switched
// on by their payload in the analysis context.  A failing adapter costs only
// its own vote.
#include <cstring>

#include "council.hpp"

namespace council {

using namespace nb::literals;

namespace {

enum class Msg { Concat, Format };

// Appends the adapter's vote, or logs its failure.  Only ordinary errors ever
// reach here: a cancellation has already left the collection.
void settle(nb::list& votes, const nb::object& vote, const nb::object& err, const char* message, Msg how,
            bool drop_none = false) {
    if (err.is_valid()) {
        if (how == Msg::Concat)
            log_msg(pyrt::ERROR, std::string(message) + pyrt::error_text(err));
        else
            log_fmt(pyrt::ERROR, message, err);
        return;
    }
    if (drop_none && vote.is_none()) return;
    votes.append(vote);
}

bool present(nb::handle self, const char* key) { return pyrt::truthy(layer_get(self, key)); }

}  // namespace

pyrt::Co collect_layer_votes(nb::object self, nb::object text, nb::object metadata) {
    nb::list votes;
    nb::object vote, err;
    // The visual rows share one look at the modality router's result: taken
    // at the first of them, present layers or not.
    bool modality_read = false;
    nb::object images;  // null unless the router found visual content

    for (const LayerRow* row : vote_order()) {
        nb::object first;  // what the adapter gets in place of the text
        nb::object extra;  // its third argument, where it takes one
        switch (row->ask) {
            case Ask::Never:
                continue;
            case Ask::Text:
            case Ask::Declinable:
                if (!present(self, row->key)) continue;
                first = text;
                break;
            case Ask::TextVotes:
                if (!present(self, row->key)) continue;
                first = text;
                extra = votes;
                break;
            case Ask::Multilingual: {
                // Non-English text that is not adversarial Unicode.
                if (!present(self, row->key)) continue;
                nb::object lang_result = map_get(metadata, "_lang_result");
                if (lang_result.is_none() || pyrt::truthy(attr(lang_result, "is_english")) ||
                    pyrt::truthy(attr(lang_result, "is_adversarial_unicode")))
                    continue;
                first = text;
                extra = lang_result;
                break;
            }
            case Ask::Images:
                if (!modality_read) {
                    modality_read = true;
                    nb::object modality = map_get(metadata, "_modality_result");
                    if (!modality.is_none() && pyrt::truthy(attr(modality, "has_visual_content")))
                        images = attr(modality, "images");
                }
                if (!images.is_valid() || !present(self, row->key)) continue;
                first = images;
                break;
            case Ask::Payload: {
                // A payload under the layer's reserved key switches it on.
                nb::object data = map_get(metadata, row->payload_key);
                if (!pyrt::truthy(data) || !present(self, row->key)) continue;
                first = data;
                break;
            }
            case Ask::Audio: {
                // Even an empty audio payload is analysed.
                nb::object data = map_get(metadata, row->payload_key);
                if (data.is_none() || !present(self, row->key)) continue;
                first = data;
                break;
            }
        }
        vote.reset();
        err.reset();
        try {
            // The adapter is looked up on the instance at each use; the voice
            // adapter's two further context reads belong to the guarded call.
            nb::object fn = attr(self, row->adapter);
            nb::object pending;
            if (row->ask == Ask::Audio)
                pending = fn(first, "primary_transcript"_a = map_get(metadata, "_audio_transcript"),
                             "language_hint"_a = map_get(metadata, "detected_language"), "metadata"_a = metadata);
            else if (extra.is_valid())
                pending = fn(first, metadata, extra);
            else
                pending = fn(first, metadata);
            vote = co_await pyrt::await(pending);
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        settle(votes, vote, err, row->vote_error,
               std::strstr(row->vote_error, "%s") ? Msg::Format : Msg::Concat,
               /*drop_none=*/row->ask == Ask::Declinable);
    }
    co_return votes;
}

}  // namespace council
