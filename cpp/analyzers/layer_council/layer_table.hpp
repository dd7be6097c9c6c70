// The detection-layer table: one row per layer, holding everything the
// orchestrator and the facade need to know about it.
//
// A row names the layer's key and default weight (the row order is the order
// of the `layers` and `layer_weights` maps), how and when the vote collector
// asks it (rank, call shape, adapter name and parameters, the context key of
// its payload, the log line of a failing adapter) and how initialisation
// builds it (rank of its step, component class and home module, the step's
// log lines, and a builder for a step that does more than construct the class
// without arguments).
//
// Adding a layer means adding its row (and its adapter and, if needed, its
// builder); the collector, the construction, the `_vote_*` bindings, the
// class-name table and the facade's cache bypass all loop over this table.
//
// The facade includes this header for the payload keys alone: outside the
// orchestrator's own module the adapter and builder pointers are left null
// (define COUNCIL_FUNCTIONS before including it to take their addresses).
#pragma once

#include <nanobind/nanobind.h>

#include "pyrt/coro.hpp"

namespace council {
namespace nb = nanobind;

// How the vote collector asks a layer for its vote.
enum class Ask : unsigned char {
    Never,         // a slot without a component: never asked
    Text,          // adapter(text, metadata) whenever the layer is present
    TextVotes,     // adapter(text, metadata, votes so far)
    Multilingual,  // adapter(text, metadata, lang_result) for non-English text that is not adversarial Unicode
    Images,        // adapter(images, metadata) when the modality router found visual content
    Payload,       // adapter(payload, metadata) when the context holds a true payload under payload_key
    Audio,         // adapter(payload, primary_transcript=, language_hint=, metadata=) for any payload but None
    Declinable,    // adapter(text, metadata); an answer of None is no vote
};

using Adapter2 = pyrt::Co (*)(nb::object self, nb::object a, nb::object b);
using Adapter3 = pyrt::Co (*)(nb::object self, nb::object a, nb::object b, nb::object c);
// The C++ adapter behind `_vote_<key>`; at most one of the two is set.
struct AdapterFn {
    Adapter2 two = nullptr;
    Adapter3 three = nullptr;
};
// A construction step's work inside its guard (announcing and the warning of
// a failure are the loop's).
using BuildFn = pyrt::Co (*)(nb::object self);

#ifdef COUNCIL_FUNCTIONS
#define COUNCIL_VOTE2(f) (::council::AdapterFn{&(f), nullptr})
#define COUNCIL_VOTE3(f) (::council::AdapterFn{nullptr, &(f)})
#define COUNCIL_BUILD(f) (&(f))
#else
#define COUNCIL_VOTE2(f) (::council::AdapterFn{})
#define COUNCIL_VOTE3(f) (::council::AdapterFn{})
#define COUNCIL_BUILD(f) (::council::BuildFn{nullptr})
#endif

struct LayerRow {
    const char* key;
    double weight;

    // --- vote collection
    int vote_rank = 0;           // position in the collector's order; 0: never asked
    Ask ask = Ask::Never;
    const char* adapter = nullptr;     // the detector's method, looked up on the instance at each use
    const char* params[3] = {};        // the adapter's parameter names after self
    AdapterFn fn = {};                 // the C++ adapter bound under `adapter` (none yet: not bound)
    const char* payload_key = nullptr; // analysis-context key of the layer's payload
    const char* vote_error = nullptr;  // logged at error level when the adapter raises; "%s" takes the error,
                                       // without it the error text is appended

    // --- construction
    int build_rank = 0;             // position among the optional steps; 0: the core step or another row's step
    const char* component = nullptr;  // class name of the layer's component
    const char* home = nullptr;       // its module under the analyzers package
    const char* announce = nullptr;   // logged before the step
    const char* ready = nullptr;      // logged after a plain step
    const char* unavailable = nullptr;  // warning format of a failed step ("%s": the error)
    BuildFn build = nullptr;          // null: the component built without arguments
};

// Forward declarations of the adapters and builders the rows point at.
#ifdef COUNCIL_FUNCTIONS
pyrt::Co vote_patterns(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_semantic(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_behavioral(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_ml(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes);
pyrt::Co vote_indirect(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_context(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes);
pyrt::Co vote_scanner(nb::object self, nb::object text, nb::object metadata, nb::object previous_votes);
pyrt::Co vote_multilingual(nb::object self, nb::object text, nb::object metadata, nb::object lang_result);
pyrt::Co vote_browser(nb::object self, nb::object html, nb::object metadata);
pyrt::Co vote_payment(nb::object self, nb::object payment_data, nb::object metadata);
pyrt::Co vote_tool_output(nb::object self, nb::object tool_output_data, nb::object metadata);
pyrt::Co vote_tool_call(nb::object self, nb::object tool_call_data, nb::object metadata);
pyrt::Co vote_agentic_execution(nb::object self, nb::object plan_data, nb::object metadata);
pyrt::Co vote_encoding(nb::object self, nb::object text, nb::object metadata);
pyrt::Co vote_visual_ocr(nb::object self, nb::object images, nb::object metadata);
pyrt::Co vote_visual_stego(nb::object self, nb::object images, nb::object metadata);
pyrt::Co vote_visual_qr(nb::object self, nb::object images, nb::object metadata);
pyrt::Co build_multilingual(nb::object self);
pyrt::Co build_visual(nb::object self);
pyrt::Co build_agentic_tools(nb::object self);
pyrt::Co build_video(nb::object self);
pyrt::Co build_browser(nb::object self);
pyrt::Co build_voice(nb::object self);
pyrt::Co build_agentic_execution(nb::object self);
#endif

// clang-format off
inline constexpr LayerRow kLayers[] = {
    {.key = "behavioral", .weight = 1.2,
     .vote_rank = 3, .ask = Ask::Text, .adapter = "_vote_behavioral", .params = {"text", "metadata"},
     .fn = COUNCIL_VOTE2(vote_behavioral), .vote_error = "Behavioral layer error: ",
     .component = "BehavioralAnalyzer", .home = "text_layers"},
    {.key = "patterns", .weight = 1.3,
     .vote_rank = 1, .ask = Ask::Text, .adapter = "_vote_patterns", .params = {"text", "metadata"},
     .fn = COUNCIL_VOTE2(vote_patterns), .vote_error = "Pattern layer error: ",
     .component = "PatternAnalyzer", .home = "text_layers"},
    {.key = "semantic", .weight = 1.2,
     .vote_rank = 2, .ask = Ask::Text, .adapter = "_vote_semantic", .params = {"text", "metadata"},
     .fn = COUNCIL_VOTE2(vote_semantic), .vote_error = "Semantic layer error: ",
     .component = "SemanticAnalyzer", .home = "text_layers"},
    {.key = "ml", .weight = 1.4,
     .vote_rank = 4, .ask = Ask::TextVotes, .adapter = "_vote_ml", .params = {"text", "metadata", "previous_votes"},
     .fn = COUNCIL_VOTE3(vote_ml), .vote_error = "ML layer error: ",
     .component = "MLInferenceEngine", .home = "model_scorer"},
    {.key = "network", .weight = 0.8},
    {.key = "context", .weight = 1.1,
     .vote_rank = 6, .ask = Ask::TextVotes, .adapter = "_vote_context", .params = {"text", "metadata", "previous_votes"},
     .fn = COUNCIL_VOTE3(vote_context), .vote_error = "Context layer error: ",
     .build_rank = 2, .component = "ContextPoisoningTracker", .home = "source_layers",
     .announce = "   \xf0\x9f\x94\x84 Initializing Context Poisoning Tracker...",
     .ready = "   [OK] Context Poisoning Tracker ready",
     .unavailable = "   [WARN]  ContextPoisoningTracker unavailable: %s"},
    {.key = "indirect", .weight = 1.35,
     .vote_rank = 5, .ask = Ask::Text, .adapter = "_vote_indirect", .params = {"text", "metadata"},
     .fn = COUNCIL_VOTE2(vote_indirect), .vote_error = "Indirect injection layer error: ",
     .build_rank = 1, .component = "IndirectInjectionAnalyzer", .home = "source_layers",
     .announce = "   [INFO] Initializing Indirect Injection Analyzer...",
     .ready = "   [OK] Indirect Injection Analyzer ready",
     .unavailable = "   [WARN]  IndirectInjectionAnalyzer unavailable: %s"},
    {.key = "scanner", .weight = 1.3,
     .vote_rank = 7, .ask = Ask::TextVotes, .adapter = "_vote_scanner", .params = {"text", "metadata", "previous_votes"},
     .fn = COUNCIL_VOTE3(vote_scanner), .vote_error = "Scanner layer error: ",
     .build_rank = 3, .component = "AutomatedScanDetector", .home = "source_layers",
     .announce = "   \xf0\x9f\x94\xac Initializing Automated Scan Detector...",
     .ready = "   [OK] Automated Scan Detector ready",
     .unavailable = "   [WARN]  AutomatedScanDetector unavailable: %s"},
    {.key = "multilingual", .weight = 1.1,
     .vote_rank = 8, .ask = Ask::Multilingual, .adapter = "_vote_multilingual",
     .params = {"text", "metadata", "lang_result"},
     .fn = COUNCIL_VOTE3(vote_multilingual), .vote_error = "Multilingual layer error: ",
     .build_rank = 4, .component = "MultilingualSemanticAnalyzer", .home = "language_layers",
     .announce = "   \xf0\x9f\x8c\x90 Initializing Multilingual Semantic Analyzer (Layer 8)...",
     .unavailable = "   [WARN]  MultilingualSemanticAnalyzer unavailable: %s",
     .build = COUNCIL_BUILD(build_multilingual)},
    // The three visual layers are built in one step (with the modality router).
    {.key = "visual_ocr", .weight = 1.25,
     .vote_rank = 9, .ask = Ask::Images, .adapter = "_vote_visual_ocr", .params = {"images", "metadata"},
     .fn = COUNCIL_VOTE2(vote_visual_ocr), .vote_error = "Visual OCR layer error: %s",
     .build_rank = 5, .component = "VisualContentAnalyzer", .home = "image_reader",
     .announce = "   \xf0\x9f\x91\x81\xef\xb8\x8f  Initializing Visual Analysis Layers (9-11)...",
     .unavailable = "   [WARN]  Visual analysis layers unavailable: %s",
     .build = COUNCIL_BUILD(build_visual)},
    {.key = "visual_stego", .weight = 1.4,
     .vote_rank = 10, .ask = Ask::Images, .adapter = "_vote_visual_stego", .params = {"images", "metadata"},
     .fn = COUNCIL_VOTE2(vote_visual_stego), .vote_error = "Visual stego layer error: %s",
     .component = "SteganographyAnalyzer", .home = "visual_layers"},
    {.key = "visual_qr", .weight = 1.3,
     .vote_rank = 11, .ask = Ask::Images, .adapter = "_vote_visual_qr", .params = {"images", "metadata"},
     .fn = COUNCIL_VOTE2(vote_visual_qr), .vote_error = "Visual QR layer error: %s",
     .component = "QRCodeAnalyzer", .home = "visual_layers"},
    // Tool output and tool call are built in one step.
    {.key = "tool_output", .weight = 1.45,
     .vote_rank = 12, .ask = Ask::Payload, .adapter = "_vote_tool_output", .params = {"tool_output_data", "metadata"},
     .fn = COUNCIL_VOTE2(vote_tool_output), .payload_key = "_tool_output",
     .vote_error = "Tool output layer error: %s",
     .build_rank = 6, .component = "ToolOutputScanner", .home = "tool_layers",
     .announce = "   \xf0\x9f\xa4\x96 Initializing Agentic Pipeline Protection Layers...",
     .unavailable = "   [WARN]  Agentic protection layers unavailable: %s",
     .build = COUNCIL_BUILD(build_agentic_tools)},
    {.key = "tool_call", .weight = 1.5,
     .vote_rank = 13, .ask = Ask::Payload, .adapter = "_vote_tool_call", .params = {"tool_call_data", "metadata"},
     .fn = COUNCIL_VOTE2(vote_tool_call), .payload_key = "_tool_call",
     .vote_error = "Tool call layer error: %s",
     .component = "ToolCallValidator", .home = "tool_layers"},
    {.key = "video", .weight = 1.35,
     .vote_rank = 15, .ask = Ask::Payload, .adapter = "_vote_video", .payload_key = "_video_data",
     .vote_error = "Video layer error: %s",
     .build_rank = 7, .component = "VideoFrameAnalyzer", .home = "visual_layers",
     .announce = "   \xf0\x9f\x8e\xac Initializing Video Frame Analyzer (Layer 12)...",
     .unavailable = "   [WARN]  VideoFrameAnalyzer unavailable: %s",
     .build = COUNCIL_BUILD(build_video)},
    {.key = "browser", .weight = 1.4,
     .vote_rank = 16, .ask = Ask::Payload, .adapter = "_vote_browser", .params = {"html", "metadata"},
     .fn = COUNCIL_VOTE2(vote_browser), .payload_key = "_html", .vote_error = "Browser layer error: %s",
     .build_rank = 8, .component = "BrowserContentAnalyzer", .home = "page_layers",
     .announce = "   \xf0\x9f\x8c\x90 Initializing Browser Content Analyzer (Layer 13)...",
     .unavailable = "   [WARN]  BrowserContentAnalyzer unavailable: %s",
     .build = COUNCIL_BUILD(build_browser)},
    {.key = "voice", .weight = 1.45,
     .vote_rank = 17, .ask = Ask::Audio, .adapter = "_vote_voice", .payload_key = "_audio_data",
     .vote_error = "Voice layer error: %s",
     .build_rank = 9, .component = "VoiceAnalyzer", .home = "voice_layer",
     .announce = "   \xf0\x9f\x8e\x99\xef\xb8\x8f  Initializing Voice/Audio Analyzer (Layer 14)...",
     .unavailable = "   [WARN]  VoiceAnalyzer unavailable: %s",
     .build = COUNCIL_BUILD(build_voice)},
    {.key = "payment", .weight = 1.55,
     .vote_rank = 18, .ask = Ask::Payload, .adapter = "_vote_payment", .params = {"payment_data", "metadata"},
     .fn = COUNCIL_VOTE2(vote_payment), .payload_key = "_payment_data", .vote_error = "Payment layer error: %s",
     .build_rank = 10, .component = "PaymentGuard", .home = "spend_sentry",
     .announce = "   \xf0\x9f\x92\xb3  Initializing PaymentGuard (Layer 15)...",
     .ready = "   [OK] PaymentGuard ready",
     .unavailable = "   [WARN]  PaymentGuard unavailable: %s"},
    {.key = "encoding", .weight = 1.5,
     .vote_rank = 19, .ask = Ask::Declinable, .adapter = "_vote_encoding", .params = {"text", "metadata"},
     .fn = COUNCIL_VOTE2(vote_encoding), .vote_error = "Encoding layer error: %s",
     .build_rank = 11, .component = "EncodingDetector", .home = "encoding_layer",
     .announce = "   \xf0\x9f\x94\xa2  Initializing EncodingDetector (Layer 16)...",
     .ready = "   [OK] EncodingDetector ready",
     .unavailable = "   [WARN]  EncodingDetector unavailable: %s"},
    // Built last: it watches over the tool-call validator.
    {.key = "agentic_execution", .weight = 1.5,
     .vote_rank = 14, .ask = Ask::Payload, .adapter = "_vote_agentic_execution", .params = {"plan_data", "metadata"},
     .fn = COUNCIL_VOTE2(vote_agentic_execution), .payload_key = "_execution_plan",
     .vote_error = "Agentic execution layer error: %s",
     .build_rank = 12, .component = "AgenticExecutionMonitor", .home = "tool_layers",
     .announce = "   \xf0\x9f\xa7\xa9  Initializing AgenticExecutionMonitor (Layer 17)...",
     .unavailable = "   [WARN]  AgenticExecutionMonitor unavailable: %s",
     .build = COUNCIL_BUILD(build_agentic_execution)},
};
// clang-format on

inline constexpr int kLayerCount = int(sizeof(kLayers) / sizeof(kLayers[0]));

}  // namespace council
