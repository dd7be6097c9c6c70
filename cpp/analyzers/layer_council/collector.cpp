// Vote collection: every present layer is asked for its vote, strictly one
// after another, in a fixed order; optional layers are switched on by their
// payload in the analysis context.  A failing adapter costs only its own vote.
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

#define TAVRIN_ASK(call)                                 \
    vote.reset();                                        \
    err.reset();                                         \
    try {                                                \
        vote = co_await pyrt::await(call);               \
    } catch (...) {                                      \
        err = pyrt::catch_ordinary();                    \
    }

    // Rows 1 to 7: the text layers vote whenever they are present.
    if (present(self, "patterns")) {
        TAVRIN_ASK(attr(self, "_vote_patterns")(text, metadata));
        settle(votes, vote, err, "Pattern layer error: ", Msg::Concat);
    }
    if (present(self, "semantic")) {
        TAVRIN_ASK(attr(self, "_vote_semantic")(text, metadata));
        settle(votes, vote, err, "Semantic layer error: ", Msg::Concat);
    }
    if (present(self, "behavioral")) {
        TAVRIN_ASK(attr(self, "_vote_behavioral")(text, metadata));
        settle(votes, vote, err, "Behavioral layer error: ", Msg::Concat);
    }
    if (present(self, "ml")) {
        TAVRIN_ASK(attr(self, "_vote_ml")(text, metadata, votes));
        settle(votes, vote, err, "ML layer error: ", Msg::Concat);
    }
    if (present(self, "indirect")) {
        TAVRIN_ASK(attr(self, "_vote_indirect")(text, metadata));
        settle(votes, vote, err, "Indirect injection layer error: ", Msg::Concat);
    }
    if (present(self, "context")) {
        TAVRIN_ASK(attr(self, "_vote_context")(text, metadata, votes));
        settle(votes, vote, err, "Context layer error: ", Msg::Concat);
    }
    if (present(self, "scanner")) {
        TAVRIN_ASK(attr(self, "_vote_scanner")(text, metadata, votes));
        settle(votes, vote, err, "Scanner layer error: ", Msg::Concat);
    }

    // Row 8: non-English text that is not adversarial Unicode.
    if (present(self, "multilingual")) {
        nb::object lang_result = map_get(metadata, "_lang_result");
        if (!lang_result.is_none() && !pyrt::truthy(attr(lang_result, "is_english")) &&
            !pyrt::truthy(attr(lang_result, "is_adversarial_unicode"))) {
            TAVRIN_ASK(attr(self, "_vote_multilingual")(text, metadata, lang_result));
            settle(votes, vote, err, "Multilingual layer error: ", Msg::Concat);
        }
    }

    // Rows 9 to 11: the visual layers, when the modality router found images.
    nb::object modality = map_get(metadata, "_modality_result");
    if (!modality.is_none() && pyrt::truthy(attr(modality, "has_visual_content"))) {
        nb::object images = attr(modality, "images");
        if (present(self, "visual_ocr")) {
            TAVRIN_ASK(attr(self, "_vote_visual_ocr")(images, metadata));
            settle(votes, vote, err, "Visual OCR layer error: %s", Msg::Format);
        }
        if (present(self, "visual_stego")) {
            TAVRIN_ASK(attr(self, "_vote_visual_stego")(images, metadata));
            settle(votes, vote, err, "Visual stego layer error: %s", Msg::Format);
        }
        if (present(self, "visual_qr")) {
            TAVRIN_ASK(attr(self, "_vote_visual_qr")(images, metadata));
            settle(votes, vote, err, "Visual QR layer error: %s", Msg::Format);
        }
    }

    // Rows 12 to 16: payloads under reserved keys switch their layers on.
    {
        nb::object data = map_get(metadata, "_tool_output");
        if (pyrt::truthy(data) && present(self, "tool_output")) {
            TAVRIN_ASK(attr(self, "_vote_tool_output")(data, metadata));
            settle(votes, vote, err, "Tool output layer error: %s", Msg::Format);
        }
    }
    {
        nb::object data = map_get(metadata, "_tool_call");
        if (pyrt::truthy(data) && present(self, "tool_call")) {
            TAVRIN_ASK(attr(self, "_vote_tool_call")(data, metadata));
            settle(votes, vote, err, "Tool call layer error: %s", Msg::Format);
        }
    }
    {
        nb::object data = map_get(metadata, "_execution_plan");
        if (pyrt::truthy(data) && present(self, "agentic_execution")) {
            TAVRIN_ASK(attr(self, "_vote_agentic_execution")(data, metadata));
            settle(votes, vote, err, "Agentic execution layer error: %s", Msg::Format);
        }
    }
    {
        nb::object data = map_get(metadata, "_video_data");
        if (pyrt::truthy(data) && present(self, "video")) {
            TAVRIN_ASK(attr(self, "_vote_video")(data, metadata));
            settle(votes, vote, err, "Video layer error: %s", Msg::Format);
        }
    }
    {
        nb::object data = map_get(metadata, "_html");
        if (pyrt::truthy(data) && present(self, "browser")) {
            TAVRIN_ASK(attr(self, "_vote_browser")(data, metadata));
            settle(votes, vote, err, "Browser layer error: %s", Msg::Format);
        }
    }

    // Row 17: the voice layer takes even an empty audio payload; the two
    // further context reads belong to the guarded call.
    {
        nb::object data = map_get(metadata, "_audio_data");
        if (!data.is_none() && present(self, "voice")) {
            TAVRIN_ASK(attr(self, "_vote_voice")(data, "primary_transcript"_a = map_get(metadata, "_audio_transcript"),
                                                "language_hint"_a = map_get(metadata, "detected_language"),
                                                "metadata"_a = metadata));
            settle(votes, vote, err, "Voice layer error: %s", Msg::Format);
        }
    }

    // Row 18: payment.
    {
        nb::object data = map_get(metadata, "_payment_data");
        if (pyrt::truthy(data) && present(self, "payment")) {
            TAVRIN_ASK(attr(self, "_vote_payment")(data, metadata));
            settle(votes, vote, err, "Payment layer error: %s", Msg::Format);
        }
    }

    // Row 19: the encoding layer is always asked and may decline.
    if (present(self, "encoding")) {
        TAVRIN_ASK(attr(self, "_vote_encoding")(text, metadata));
        settle(votes, vote, err, "Encoding layer error: %s", Msg::Format, /*drop_none=*/true);
    }
#undef TAVRIN_ASK
    co_return votes;
}

}  // namespace council
