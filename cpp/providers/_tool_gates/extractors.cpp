// Vendor tool-message extractors: tool results of outgoing requests and tool
// calls of replies, in five vendor formats, as provider-neutral records.
//
// Vendor data arrives as objects of the vendor libraries (fields read as
// attributes) or as plain maps (entries read by key).  The results
// extractors let every error reach the caller (the protected clients then
// stop before the vendor is called); the calls extractors log an error at
// debug level and return the records found before it.
#include <type_traits>

#include "providers/_tool_gates/gates.hpp"

namespace gates {

namespace {

// Dict subclasses count as maps here, while require_plain_map takes the exact dict type only. A
// mapping that is not a dict is treated as an object whose fields are attributes.
bool is_map(nb::handle o) { return PyDict_Check(o.ptr()); }

// Attribute `name`, or None when the object has no such attribute.
nb::object attr(nb::handle o, const char* name) { return pyrt::getattr_or(o, name, nb::none()); }

// Key `name` of a map (default `dflt`); asking a value that is not a map fails.
nb::object key(nb::handle o, const char* name, nb::handle dflt) { return o.attr("get")(name, dflt); }

// A, or B when A is empty (B is computed only then).
template <class F>
nb::object or_else(nb::object a, F&& b) {
    // Truthiness decides, not presence: None, an empty string, 0 and an empty list all give way to
    // the fallback.
    if (pyrt::truthy(a)) return a;
    // A fallback may be a ready handle, which is borrowed, or a lambda, which is called only at
    // this point. The choice must be made at compile time because neither branch compiles for the
    // other kind.
    if constexpr (std::is_base_of_v<nb::handle, std::decay_t<F>>) return nb::borrow(nb::handle(b));
    else return nb::object(b());
}

// Key when the value is a map, else `dflt`.
nb::object key_if_map(nb::handle o, const char* name, nb::handle dflt) {
    // Unlike key, this never calls get on a value that is not a map, so an object whose attribute
    // was empty yields the default instead of an AttributeError.
    return is_map(o) ? key(o, name, dflt) : nb::borrow(dflt);
}

// json.dumps raises on values it cannot serialise; in the results extractors that error reaches
// the caller.
nb::object json_text(nb::handle v) { return nb::module_::import_("json").attr("dumps")(v); }

// Turns arguments sent as JSON text into the value they describe. The result need not be a map:
// the text [1] becomes a list. Values that are not strings come back untouched.
nb::object decoded(nb::object v) {
    if (!PyUnicode_Check(v.ptr())) return v;
    try {
        return nb::module_::import_("json").attr("loads")(v);
    } catch (nb::python_error& e) {
        // JSONDecodeError derives from ValueError, so malformed or empty text is kept as the raw
        // string and still gets scanned as arguments. Other errors go on to the caller's guard.
        if (!e.matches(PyExc_ValueError)) throw;
        return v;
    }
}

// The two keys are the ones scan_inbound_tool_results reads, so a rename must be made in both
// places.
nb::dict result_record(nb::handle tool_name, nb::handle content) {
    nb::dict r;
    r["tool_name"] = tool_name;
    r["content"] = content;
    return r;
}

// Counterpart of result_record for calls; scan_outbound_tool_calls reads exactly these keys.
nb::dict call_record(nb::handle name, nb::handle arguments) {
    nb::dict r;
    r["name"] = name;
    r["arguments"] = arguments;
    return r;
}

// Every element of an OpenAI or Anthropic message list must be a plain map.
void require_plain_map(nb::handle msg) {
    // None gets the same exception type and wording that Python gives for calling get on None,
    // ahead of the general type error below.
    if (msg.is_none()) pyrt::raise(nb::handle(PyExc_AttributeError), "'NoneType' object has no attribute 'get'");
    // The exact type is compared, so even a dict subclass is refused with a TypeError naming its
    // class.
    if (Py_TYPE(msg.ptr()) != &PyDict_Type) {
        std::string found = pyrt::utf8(nb::handle((PyObject*)Py_TYPE(msg.ptr())).attr("__name__"));
        pyrt::raise(nb::handle(PyExc_TypeError), "expected a message map (dict), got " + found);
    }
}

// Runs a calls extractor's body under its error guard.
template <class F>
nb::list guarded(const char* message, F&& body) {
    // The list lives outside the try block so that records appended before a failure survive it:
    // if the third call is malformed, the first two are still returned.
    nb::list out;
    try {
        body(out);
    } catch (...) {
        // Takes no argument and works on the exception being handled, so it has to stay inside
        // this handler.
        nb::object e = pyrt::catch_ordinary();
        logger().debug(message, pyrt::error_text(e));
    }
    return out;
}

// Spares the loops a None check. A truthy value that cannot be iterated still raises when the loop
// starts.
nb::object iterate_or_empty(nb::object v) { return pyrt::truthy(v) ? v : nb::object(nb::list()); }

}  // namespace

// Yields one record for each message whose role is tool. The list is iterated directly, so None as
// messages raises, unlike in the Gemini and Bedrock versions.
nb::list extract_openai_tool_results(nb::object messages) {
    nb::list out;
    for (nb::handle msg : messages) {
        require_plain_map(msg);
        nb::object role = key(msg, "role", nb::none());
        // The type test comes first so that a role that is missing or not a string skips the
        // message before utf8 is asked to convert it.
        if (!(PyUnicode_Check(role.ptr()) && pyrt::utf8(role) == "tool")) continue;
        // A message without a name is labelled by its call id: role tool, tool_call_id c1 and
        // content ok give tool_name c1 and content ok.
        nb::object name = or_else(key(msg, "name", nb::none()), [&] { return key(msg, "tool_call_id", nb::str("")); });
        // Content is passed on unconverted and may be a list or None; scan_inbound_tool_results
        // turns it into text.
        out.append(result_record(name, key(msg, "content", nb::str(""))));
    }
    return out;
}

// Delegates because both formats are read by the same role, name and content keys; a change to the
// OpenAI extractor therefore changes this one too.
nb::list extract_ollama_tool_results(nb::object messages) { return extract_openai_tool_results(messages); }

// Each level is tried as an attribute first and as a map entry second, so objects and plain maps
// may be mixed within one response.
nb::list extract_openai_tool_calls(nb::object response) {
    return guarded("extract_openai_tool_calls error: %s", [&](nb::list& out) {
        nb::object choices = or_else(attr(response, "choices"), [&] { return key(response, "choices", nb::list()); });
        for (nb::handle choice : iterate_or_empty(choices)) {
            nb::object message = or_else(attr(choice, "message"), [&] { return key(choice, "message", nb::dict()); });
            nb::object calls = or_else(attr(message, "tool_calls"), [&] { return key_if_map(message, "tool_calls", nb::none()); });
            // A reply without tool calls may carry None here. Iterating it would raise, and the
            // guard would then drop the calls of all later choices.
            if (!pyrt::truthy(calls)) continue;
            for (nb::handle call : calls) {
                nb::object fn = or_else(attr(call, "function"), [&] { return key(call, "function", nb::dict()); });
                nb::object name = or_else(attr(fn, "name"), [&] { return key_if_map(fn, "name", nb::str("")); });
                nb::object args = or_else(attr(fn, "arguments"), [&] { return key_if_map(fn, "arguments", nb::str("")); });
                // Arguments given as the text {"a": 1} are recorded as a map with a = 1, while the
                // cut-off text {"a": stays a string.
                out.append(call_record(name, decoded(args)));
            }
        }
    });
}

// Tool results are looked for inside user messages, as content blocks of type tool_result, so one
// message can give several records.
nb::list extract_anthropic_tool_results(nb::object messages) {
    nb::list out;
    for (nb::handle msg : messages) {
        require_plain_map(msg);
        nb::object role = key(msg, "role", nb::none());
        if (!(PyUnicode_Check(role.ptr()) && pyrt::utf8(role) == "user")) continue;
        nb::object content = key(msg, "content", nb::str(""));
        // Content that is a plain string is ordinary user text and holds no blocks.
        if (!PyList_Check(content.ptr())) continue;
        for (nb::handle block : content) {
            if (!is_map(block)) continue;
            nb::object type = key(block, "type", nb::none());
            if (!(PyUnicode_Check(type.ptr()) && pyrt::utf8(type) == "tool_result")) continue;
            nb::object text = key(block, "content", nb::str(""));
            // A list is reduced to its text items, joined by spaces: text a, an image, text b
            // become "a b". Content in another form is recorded as it is.
            if (PyList_Check(text.ptr())) {
                nb::list pieces;
                for (nb::handle item : text) {
                    if (!is_map(item)) continue;
                    nb::object t = key(item, "type", nb::none());
                    if (PyUnicode_Check(t.ptr()) && pyrt::utf8(t) == "text") pieces.append(key(item, "text", nb::str("")));
                }
                text = nb::str(" ").attr("join")(pieces);
            }
            // The record's tool_name is the call id here, so the guard's log line and message show
            // that id.
            out.append(result_record(key(block, "tool_use_id", nb::str("")), text));
        }
    }
    return out;
}

nb::list extract_anthropic_tool_calls(nb::object response) {
    return guarded("extract_anthropic_tool_calls error: %s", [&](nb::list& out) {
        nb::object content = attr(response, "content");
        // Tests for None rather than emptiness: an empty content list is a valid reply and needs
        // no second lookup.
        if (content.is_none()) content = key_if_map(response, "content", nb::list());
        for (nb::handle block : iterate_or_empty(content)) {
            nb::object type = or_else(attr(block, "type"), [&] { return key_if_map(block, "type", nb::none()); });
            if (!(PyUnicode_Check(type.ptr()) && pyrt::utf8(type) == "tool_use")) continue;
            nb::object name = or_else(attr(block, "name"), [&] { return key_if_map(block, "name", nb::str("")); });
            nb::object input = attr(block, "input");
            // The input is expected to be structured already, so it is not passed through decoded.
            // A missing or empty input on an object becomes an empty map.
            if (!pyrt::truthy(input)) input = is_map(block) ? key(block, "input", nb::dict()) : nb::object(nb::dict());
            out.append(call_record(name, input));
        }
    });
}

nb::list extract_ollama_tool_calls(nb::object response) {
    return guarded("extract_ollama_tool_calls error: %s", [&](nb::list& out) {
        nb::object message = is_map(response) ? key(response, "message", nb::dict()) : nb::object(nb::dict());
        // The default of get covers only a missing key; or_else also turns an explicit None into
        // an empty list, which the loop can take.
        nb::object calls = or_else(key(message, "tool_calls", nb::list()), nb::list());
        for (nb::handle call : calls) {
            nb::object fn = key(call, "function", nb::dict());
            nb::object args = key(fn, "arguments", nb::dict());
            // Maps pass through decoded unchanged and JSON text is parsed, so both forms of
            // arguments work.
            out.append(call_record(key(fn, "name", nb::str("")), decoded(args)));
        }
    });
}

// Handles two shapes for each part: an object with function_response, or a map with
// functionResponse. None as contents gives an empty list.
nb::list extract_gemini_tool_results(nb::object contents) {
    nb::list out;
    for (nb::handle content : iterate_or_empty(contents)) {
        nb::object parts = attr(content, "parts");
        if (parts.is_none() && is_map(content)) parts = key(content, "parts", nb::list());
        for (nb::handle part : iterate_or_empty(parts)) {
            nb::object fr = attr(part, "function_response");
            if (!fr.is_none()) {
                nb::object response = or_else(attr(fr, "response"), nb::str(""));
                nb::object name = nb::str(or_else(attr(fr, "name"), nb::str("")));
                // A map is scanned as JSON text, anything else as its str form; an empty response
                // was already replaced by an empty string above.
                out.append(result_record(name, is_map(response) ? json_text(response) : nb::object(nb::str(response))));
                // Keeps a part that was read through its attribute from being recorded again by
                // the map branch.
                continue;
            }
            if (!is_map(part) || !pyrt::truthy(nb::handle(part).attr("__contains__")("functionResponse"))) continue;
            nb::object f = part["functionResponse"];
            // The default applies only when the key is missing; an explicit None is recorded as
            // the text None.
            nb::object response = key(f, "response", nb::str(""));
            out.append(result_record(key(f, "name", nb::str("")),
                                     is_map(response) ? json_text(response) : nb::object(nb::str(response))));
        }
    }
    return out;
}

// Runs two passes: attributes for library objects, then keys for plain maps. A plain dict has no
// candidates attribute, so the first pass finds nothing in it and no call is recorded twice.
nb::list extract_gemini_tool_calls(nb::object response) {
    return guarded("extract_gemini_tool_calls error: %s", [&](nb::list& out) {
        for (nb::handle cand : iterate_or_empty(attr(response, "candidates"))) {
            nb::object content = attr(cand, "content");
            nb::object parts = content.is_none() ? nb::object(nb::none()) : attr(content, "parts");
            for (nb::handle part : iterate_or_empty(parts)) {
                nb::object fc = attr(part, "function_call");
                if (fc.is_none()) continue;
                nb::object args = or_else(attr(fc, "args"), nb::dict());
                out.append(call_record(nb::str(or_else(attr(fc, "name"), nb::str(""))),
                                       nb::handle((PyObject*)&PyDict_Type)(args)));
            }
        }
        if (!is_map(response)) return;
        for (nb::handle cand : key(response, "candidates", nb::list())) {
            nb::object content = key(cand, "content", nb::dict());
            for (nb::handle part : key(content, "parts", nb::list())) {
                if (!is_map(part) || !pyrt::truthy(nb::handle(part).attr("__contains__")("functionCall"))) continue;
                nb::object c = part["functionCall"];
                out.append(call_record(key(c, "name", nb::str("")), key(c, "args", nb::dict())));
            }
        }
    });
}

nb::list extract_bedrock_tool_results(nb::object messages) {
    nb::list out;
    for (nb::handle msg : iterate_or_empty(messages)) {
        nb::object role = key(msg, "role", nb::none());
        if (!(PyUnicode_Check(role.ptr()) && pyrt::utf8(role) == "user")) continue;
        for (nb::handle block : key(msg, "content", nb::list())) {
            if (!is_map(block) || !pyrt::truthy(nb::handle(block).attr("__contains__")("toolResult"))) continue;
            nb::object r = block["toolResult"];
            nb::list pieces;
            for (nb::handle item : key(r, "content", nb::list())) {
                if (!is_map(item)) continue;
                // An item with both keys contributes only its text. For example, a text item a and
                // a json item {"b": 1} give the content a {"b": 1}. The join below needs strings,
                // so a text value of another type raises.
                if (pyrt::truthy(nb::handle(item).attr("__contains__")("text"))) pieces.append(item["text"]);
                else if (pyrt::truthy(nb::handle(item).attr("__contains__")("json"))) pieces.append(json_text(item["json"]));
            }
            out.append(result_record(key(r, "toolUseId", nb::str("unknown")), nb::str(" ").attr("join")(pieces)));
        }
    }
    return out;
}

nb::list extract_bedrock_tool_calls(nb::object response) {
    // Returns before the guard is entered, so a response that is not a map leaves no debug line.
    if (!is_map(response)) return nb::list();
    return guarded("extract_bedrock_tool_calls error: %s", [&](nb::list& out) {
        // Empty maps as defaults let a reply lacking output, message or content fall through to
        // zero records without raising.
        nb::object output = key(response, "output", nb::dict());
        nb::object message = key(output, "message", nb::dict());
        for (nb::handle block : key(message, "content", nb::list())) {
            if (!is_map(block) || !pyrt::truthy(nb::handle(block).attr("__contains__")("toolUse"))) continue;
            nb::object u = block["toolUse"];
            out.append(call_record(key(u, "name", nb::str("")), key(u, "input", nb::dict())));
        }
    });
}

}  // namespace gates
