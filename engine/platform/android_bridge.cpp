/*
 * Two bridges answer requests for the Android runtime, and stream operators print handles, values
 * and calls. The desktop bridge ignores its input and returns empty answers. The recording bridge
 * appends each request to its call list before it looks up an answer, so a request nobody prepared
 * for is recorded too. Answers are found by name alone; the handle and the arguments are recorded
 * but do not affect them. Printing is layered: a call prints its arguments as values, and a value
 * holding an object prints it as a handle.
 */
#include "engine/platform/android_bridge.h"

#include <type_traits>

namespace engine {
namespace {

// The maps compare with std::less<>, so find takes the string_view without building a string. A
// missing name gives a default AndroidValue, which holds AndroidNone because that is the variant's
// first alternative.
AndroidValue Answer(const std::map<std::string, AndroidValue, std::less<>>& answers, std::string_view name) {
    const auto it = answers.find(name);
    return it == answers.end() ? AndroidValue{} : it->second;
}

const char* KindName(AndroidCallKind kind) {
    // With no default label, a compiler can warn when a new kind has no name here; the return
    // after the switch covers a value outside the enum.
    switch (kind) {
        case AndroidCallKind::FindClass: return "FindClass";
        case AndroidCallKind::CallStatic: return "CallStatic";
        case AndroidCallKind::Call: return "Call";
        case AndroidCallKind::GetStaticField: return "GetStaticField";
    }
    return "?";
}

}  // namespace

AndroidClass DesktopAndroidBridge::FindClass(std::string_view) { return {}; }

AndroidValue DesktopAndroidBridge::CallStatic(AndroidClass, std::string_view, const std::vector<AndroidValue>&) {
    return {};
}

AndroidValue DesktopAndroidBridge::Call(AndroidObject, std::string_view, const std::vector<AndroidValue>&) {
    return {};
}

AndroidValue DesktopAndroidBridge::GetStaticField(AndroidClass, std::string_view) { return {}; }

AndroidClass RecordingAndroidBridge::FindClass(std::string_view name) {
    // There is no handle to record yet, so the target is 0 and the class name is the only input
    // kept.
    calls.push_back({AndroidCallKind::FindClass, 0, std::string(name), {}});
    const auto it = classes.find(name);
    return it == classes.end() ? AndroidClass{} : it->second;
}

AndroidValue RecordingAndroidBridge::CallStatic(AndroidClass cls, std::string_view method,
                                                const std::vector<AndroidValue>& args) {
    calls.push_back({AndroidCallKind::CallStatic, cls.id, std::string(method), args});
    // Call reads the same map, so a static and an instance method that share a name get the same
    // answer.
    return Answer(results, method);
}

AndroidValue RecordingAndroidBridge::Call(AndroidObject obj, std::string_view method,
                                          const std::vector<AndroidValue>& args) {
    calls.push_back({AndroidCallKind::Call, obj.id, std::string(method), args});
    return Answer(results, method);
}

AndroidValue RecordingAndroidBridge::GetStaticField(AndroidClass cls, std::string_view field) {
    calls.push_back({AndroidCallKind::GetStaticField, cls.id, std::string(field), {}});
    // Fields have their own map, so a field and a method of the same name can answer differently.
    return Answer(staticFields, field);
}

std::ostream& operator<<(std::ostream& out, AndroidClass cls) { return out << "class#" << cls.id; }

std::ostream& operator<<(std::ostream& out, AndroidObject obj) { return out << "object#" << obj.id; }

std::ostream& operator<<(std::ostream& out, const AndroidValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The tests must be constexpr because a vector has no stream operator and would not
            // compile in the last branch. The suffixes expose a wrong width: 5 prints as "5 (int)"
            // or "5 (long)" depending on its type.
            if constexpr (std::is_same_v<T, AndroidNone>) {
                out << "none";
            } else if constexpr (std::is_same_v<T, bool>) {
                out << (v ? "true" : "false");
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                out << v << " (int)";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out << v << " (long)";
            } else if constexpr (std::is_same_v<T, float>) {
                out << v << "f";
            } else if constexpr (std::is_same_v<T, std::string>) {
                out << '"' << v << '"';
            } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
                out << '{';
                for (std::size_t i = 0; i < v.size(); ++i) out << (i ? ", " : "") << v[i];
                out << '}';
            } else {
                // Doubles and object handles end up here, so the double 1.5 prints bare while the
                // float prints as 1.5f.
                out << v;
            }
        },
        value);
    return out;
}

std::ostream& operator<<(std::ostream& out, const AndroidCall& call) {
    out << KindName(call.kind) << '(';
    // A class lookup has no target to show. A static call of "max" on class 3 with the int 5
    // prints as CallStatic(#3, "max", 5 (int)).
    if (call.kind != AndroidCallKind::FindClass) out << '#' << call.target << ", ";
    out << '"' << call.name << '"';
    for (const AndroidValue& arg : call.args) out << ", " << arg;
    return out << ')';
}

}  // namespace engine
