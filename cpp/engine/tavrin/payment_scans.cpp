// The facade's payment scans: the payment guard's intent and post-payment
// scans, run on the event loop's default worker pool (the guard's detection
// itself runs without the host's lock there), with a fail-open ALLOW only
// when the guard's module cannot be loaded at all.
#include "engine/tavrin/facade.hpp"

namespace tavrin {

namespace {

const std::string kSpendSentry = std::string(kEngine) + ".analyzers.spend_sentry";

// The fixed answer when no payment guard can be loaded, or none when its
// record type cannot be loaded either.
nb::object fail_open(nb::handle amount, nb::handle vendor, bool post_payment) {
    nb::object import_error;
    nb::object result_type =
        catch_import_error([] { return import_from(kSpendSentry, "PaymentGuardResult"); }, &import_error);
    if (!result_type.is_valid()) return nb::none();
    nb::list reasoning;
    reasoning.append("PaymentGuard module not available");
    nb::dict kw;
    kw["action"] = "ALLOW";
    kw["threat_level"] = "NONE";
    kw["threat_categories"] = nb::list();
    kw["confidence"] = 0.0;
    kw["signal_details"] = nb::list();
    kw["amount_detected"] = amount;
    kw["vendor_detected"] = vendor;
    kw["wallet_detected"] = nb::none();
    kw["is_post_payment_scan"] = post_payment;
    kw["reasoning"] = reasoning;
    kw["processing_time_ms"] = 0.0;
    kw["error"] = "PaymentGuard unavailable";
    return call_kw(result_type, kw);
}

// The amount and vendor texts of the info line.
nb::object amount_text(nb::handle result) {
    nb::object amount = result.attr("amount_detected");
    if (amount.is_none()) return nb::str("n/a");
    return concat(nb::str("$"), builtins().attr("format")(amount, ".2f"));
}

nb::object vendor_text(nb::handle result) {
    nb::object vendor = result.attr("vendor_detected");
    if (vendor.is_none() || !pyrt::truthy(vendor)) return nb::str("n/a");
    return vendor;
}

Py_ssize_t count_of(nb::handle seq) {
    Py_ssize_t n = PyObject_Size(seq.ptr());
    if (n < 0) throw nb::python_error();
    return n;
}

// guard.<operation>(**kw) on the running loop's default worker pool.
nb::object in_worker_pool(nb::handle guard, const char* operation, nb::dict kw) {
    nb::object call = nb::module_::import_("functools").attr("partial")(guard.attr(operation), **kw);
    nb::object loop = asyncio().attr("get_running_loop")();
    return loop.attr("run_in_executor")(nb::none(), call);
}

}  // namespace

pyrt::Co scan_payment_intent(nb::object self, nb::object text, nb::object amount, nb::object vendor,
                             nb::object payment_context) {
    co_await pyrt::await(self.attr("_ensure_initialized")());
    nb::object guard = self.attr("_get_spend_sentry")();
    if (guard.is_none()) {
        logger().warning(
            "[Tavrin.scan_payment_intent] PaymentGuard unavailable; returning ALLOW (fail-open degradation only when "
            "module missing).");
        co_return fail_open(amount, vendor, false);
    }
    nb::dict kw;
    kw["text"] = text;
    kw["amount"] = amount;
    kw["vendor"] = vendor;
    kw["context"] = payment_context;
    nb::object pending = in_worker_pool(guard, "scan_payment_intent", kw);
    nb::object result = co_await pyrt::await(pending);
    logger().info("[Tavrin.scan_payment_intent] action=%s threat=%s signals=%d amount=%s vendor=%s",
                  result.attr("action"), result.attr("threat_level"),
                  count_of(result.attr("signal_details")), amount_text(result), vendor_text(result));
    co_return result;
}

pyrt::Co scan_payment_response(nb::object self, nb::object response_text, nb::object payment_amount,
                               nb::object vendor) {
    co_await pyrt::await(self.attr("_ensure_initialized")());
    nb::object guard = self.attr("_get_spend_sentry")();
    if (guard.is_none()) {
        logger().warning("[Tavrin.scan_payment_response] PaymentGuard unavailable; returning ALLOW.");
        co_return fail_open(payment_amount, vendor, true);
    }
    nb::dict kw;
    kw["response_text"] = response_text;
    kw["payment_amount"] = payment_amount;
    kw["vendor"] = vendor;
    nb::object pending = in_worker_pool(guard, "scan_payment_response", kw);
    nb::object result = co_await pyrt::await(pending);
    logger().info(
        "[Tavrin.scan_payment_response] action=%s threat=%s signals=%d amount=%s vendor=%s (post-payment elevated "
        "sensitivity)",
        result.attr("action"), result.attr("threat_level"), count_of(result.attr("signal_details")),
        amount_text(result), vendor_text(result));
    co_return result;
}

}  // namespace tavrin
