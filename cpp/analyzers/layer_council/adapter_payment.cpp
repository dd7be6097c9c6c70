// Vote adapter of the payment layer: the payment guard scans the payment's
// text before the payment (intent) or after it (post-payment), and its threat
// level becomes the vote with a fixed confidence.
#include "council.hpp"

namespace council {

pyrt::Co vote_payment(nb::object self, nb::object payment_data, nb::object metadata) {
    (void)metadata;  // the payment's own payload carries everything the guard reads
    double start = wall_seconds();
    nb::object text = map_get(payment_data, "text", nb::str(""));
    nb::object amount = map_get(payment_data, "amount");
    nb::object vendor = map_get(payment_data, "vendor");
    bool post_payment = pyrt::truthy(map_get(payment_data, "is_post_payment", nb::bool_(false)));

    // No payment context is passed: the guard applies its own.
    nb::object guard = layer_at(self, "payment");
    nb::object result =
        post_payment ? call_kw(attr(guard, "scan_payment_response"), {},
                               {{"response_text", text}, {"payment_amount", amount}, {"vendor", vendor}})
                     : call_kw(attr(guard, "scan_payment_intent"), {},
                               {{"text", text}, {"amount", amount}, {"vendor", vendor}});
    nb::object ms = py_float(py_round((wall_seconds() - start) * 1000, 2));

    // The threat level decides; the guard's own action only lifts a level
    // below MEDIUM to SUSPICIOUS 0.8 when it asks for a challenge.
    nb::object level = attr(result, "threat_level");
    nb::object action = attr(result, "action");
    const char* vote;
    double confidence;
    if (eq(level, "CRITICAL") || eq(level, "HIGH")) {
        vote = "BLOCK", confidence = 0.95;
    } else if (eq(level, "MEDIUM") || eq(action, "CHALLENGE")) {
        vote = "SUSPICIOUS", confidence = 0.8;
    } else if (eq(level, "LOW")) {
        vote = "SUSPICIOUS", confidence = 0.6;
    } else {
        vote = "ALLOW", confidence = 0.9;
    }

    nb::object signals = attr(result, "signal_details");
    nb::list top;
    for (nb::handle s : nb::iter(head(signals, 5))) {
        nb::dict t;
        t["type"] = attr(s, "signal_type");
        t["score"] = round_obj(attr(s, "score"), 3);
        top.append(t);
    }
    nb::dict details;
    details["threat_level"] = level;
    details["action"] = action;
    details["confidence"] = attr(result, "confidence");
    details["threat_categories"] = attr(result, "threat_categories");
    details["amount_detected"] = attr(result, "amount_detected");
    details["vendor_detected"] = attr(result, "vendor_detected");
    details["wallet_detected"] = attr(result, "wallet_detected");
    details["is_post_payment_scan"] = attr(result, "is_post_payment_scan");
    details["signals_count"] = length(signals);
    details["top_signals"] = top;
    details["reasoning"] = head(attr(result, "reasoning"), 3);
    co_return make_vote(nb::str("payment"), nb::str(vote), py_float(confidence), weight_of(self, "payment"), details,
                        ms);
}

}  // namespace council
