// Tool-call learning: a blocked tool call goes to the structural tool-call
// learner (the same object the facade hands to the tool-call validator), and
// every newly learned signature rewrites the learned tool-signature file
// "learned_tool_signatures.json" in the semantic store's data directory.
//
// The file is read once, when the learner is built.  A file that cannot be
// read, decoded or adopted is set aside ("<name>.corrupt-<seconds>") with a
// warning, never overwritten: when it cannot even be moved, the learner
// keeps its signatures in memory and refuses to write over it.  Rewrites are
// atomic and serialised (signature_file.hpp); each one writes the state of
// the moment it holds the file's lock.
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>

#include "analyzers/attack_memory/learner.hpp"
#include "analyzers/attack_memory/signature_file.hpp"
#include "core/atomic_file.hpp"

using namespace nanobind::literals;

namespace attack_memory {

nb::object tool_signatures_file(nb::object self) {
    nb::object semantic = self.attr("semantic_analyzer");
    nb::object dir = semantic.is_none() ? nb::none() : pyrt::getattr_or(semantic, "data_dir", nb::none());
    if (dir.is_none()) return nb::none();
    return nb::module_::import_("os").attr("path").attr("join")(dir, kSignatureFileName);
}

void load_tool_signatures(nb::object self) {
    nb::object learner = self.attr("tool_learner");
    if (learner.is_none()) return;
    nb::object path = self.attr("_tool_signatures_file")();
    if (path.is_none()) return;
    std::string where = pyrt::str(nb::module_::import_("os").attr("fspath")(path));
    nb::object failure;
    try {
        std::optional<std::string> body;
        {
            nb::gil_scoped_release unlocked;
            body = read_signature_file(where, Limits::kMaxSignatureFileBytes);
        }
        if (!body) return;  // no file yet: nothing to say
        nb::object raw = nb::steal(PyBytes_FromStringAndSize(body->data(), static_cast<Py_ssize_t>(body->size())));
        if (!raw.is_valid()) throw nb::python_error();
        nb::object text = raw.attr("decode")("utf-8");
        nb::object value = nb::module_::import_("json").attr("loads")(text);
        learner.attr("load_dict")(value);
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (!failure.is_valid()) return;
    logger().warning("[AdversarialLearner] could not load tool signatures: %s", failure);
    // Never overwritten: the file goes aside, or the learner stops writing it.
    std::string aside, why;
    {
        nb::gil_scoped_release unlocked;
        std::error_code ec;
        if (std::filesystem::is_regular_file(where, ec)) {
            try {
                aside = core::keep_aside(where);
            } catch (const std::exception& e) {
                why = e.what();
            }
        } else {
            why = where + " is not a regular file";
        }
    }
    if (!aside.empty()) {
        logger().warning("[AdversarialLearner] unreadable tool-signature file kept aside as %s", pyrt::to_str(aside));
    } else {
        self.attr("_tool_signature_file_blocked") = pyrt::to_str(where);
        logger().warning("[AdversarialLearner] unreadable tool-signature file left in place (%s); "
                         "learned signatures stay in memory only",
                         pyrt::to_str(why));
    }
}

void persist_tool_signatures(nb::object self) {
    nb::object learner = self.attr("tool_learner");
    if (learner.is_none()) return;
    nb::object path = self.attr("_tool_signatures_file")();
    nb::object failure;
    try {
        if (path.is_none()) return;
        nb::object os = nb::module_::import_("os");
        std::string where = pyrt::str(os.attr("fspath")(path));
        nb::object blocked = pyrt::getattr_or(self, "_tool_signature_file_blocked", nb::none());
        if (!blocked.is_none() && pyrt::str(blocked) == where)
            pyrt::raise(nb::handle(PyExc_RuntimeError),
                        nb::str("the unreadable file {} could not be moved aside and is not overwritten")
                            .attr("format")(where));
        nb::object dir = os.attr("path").attr("dirname")(path);
        if (pyrt::truthy(dir)) os.attr("makedirs")(dir, "exist_ok"_a = true);
        std::mutex& mu = writer_lock(where);
        std::unique_lock<std::mutex> hold(mu, std::defer_lock);
        {
            nb::gil_scoped_release unlocked;  // never wait for the file with the host's lock held
            hold.lock();
        }
        std::string body = pyrt::utf8(nb::module_::import_("json").attr("dumps")(learner.attr("to_dict")()));
        {
            nb::gil_scoped_release unlocked;
            core::replace_file_atomically(where, body);
        }
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (failure.is_valid()) logger().warning("[AdversarialLearner] could not persist tool signatures: %s", failure);
}

pyrt::Co learn_from_confirmed_tool_call(nb::object self, nb::object tool_name, nb::object tool_args,
                                        nb::object category, nb::object severity, nb::object source,
                                        nb::object confirmed) {
    nb::object learner = self.attr("tool_learner");
    if (learner.is_none()) co_return nb::none();
    nb::object outcome, failure;
    bool learned = false;
    try {
        outcome = learner.attr("learn")(tool_name, tool_args, category, "confirmed"_a = confirmed,
                                        "severity"_a = severity, "source"_a = source);
        learned = pyrt::truthy(outcome.attr("learned"));
        if (learned)
            logger().info("[AdversarialLearner] learned tool signature (category=%s): %s", category,
                          head(outcome.attr("sig"), 80));
    } catch (...) {
        failure = pyrt::catch_ordinary();
    }
    if (!failure.is_valid() && learned) {
        try {
            nb::object rewrite = self.attr("_persist_tool_signatures");
            nb::object pending = running_loop().attr("run_in_executor")(nb::none(), rewrite);
            co_await pyrt::await(pending);
        } catch (...) {
            failure = pyrt::catch_ordinary();
        }
    }
    if (failure.is_valid()) {
        logger().error("[AdversarialLearner] learn_from_confirmed_tool_call failed: %s", failure);
        co_return nb::none();
    }
    co_return outcome;
}

}  // namespace attack_memory
