#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Opaque handles into the Android runtime; id 0 is the null handle.
struct AndroidClass {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const AndroidClass&) const = default;
};

struct AndroidObject {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const AndroidObject&) const = default;
};

using AndroidNone = std::monostate;

// Arguments and results as they cross the bridge. Integer widths matter to the Java side: pass durations as
// std::int64_t (Java long) and amplitudes or repeat indices as std::int32_t (Java int).
using AndroidValue = std::variant<AndroidNone, bool, std::int32_t, std::int64_t, float, double, std::string,
                                  std::vector<std::int64_t>, AndroidObject>;

// What the game asks of the Android runtime. Everything runs on the main thread.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual AndroidClass FindClass(std::string_view name) = 0;  // the null handle when there is no such class
    virtual AndroidValue CallStatic(AndroidClass cls, std::string_view method,
                                    const std::vector<AndroidValue>& args) = 0;
    virtual AndroidValue Call(AndroidObject obj, std::string_view method, const std::vector<AndroidValue>& args) = 0;
    virtual AndroidValue GetStaticField(AndroidClass cls, std::string_view field) = 0;
};

// No Android runtime behind it: no class is found and every call answers none.
class DesktopAndroidBridge final : public AndroidBridge {
public:
    AndroidClass FindClass(std::string_view name) override;
    AndroidValue CallStatic(AndroidClass cls, std::string_view method, const std::vector<AndroidValue>& args) override;
    AndroidValue Call(AndroidObject obj, std::string_view method, const std::vector<AndroidValue>& args) override;
    AndroidValue GetStaticField(AndroidClass cls, std::string_view field) override;
};

enum class AndroidCallKind { FindClass, CallStatic, Call, GetStaticField };

struct AndroidCall {
    AndroidCallKind kind = AndroidCallKind::Call;
    std::uint64_t target = 0;  // the class or object handle's id; 0 for FindClass
    std::string name;          // the class, method or field name
    std::vector<AndroidValue> args;
    bool operator==(const AndroidCall&) const = default;
};

// For tests: keeps every call in order and answers what the test has set, none for anything else.
class RecordingAndroidBridge final : public AndroidBridge {
public:
    std::map<std::string, AndroidClass, std::less<>> classes;       // by class name
    std::map<std::string, AndroidValue, std::less<>> results;       // by method name, static and instance calls
    std::map<std::string, AndroidValue, std::less<>> staticFields;  // by field name
    std::vector<AndroidCall> calls;

    AndroidClass FindClass(std::string_view name) override;
    AndroidValue CallStatic(AndroidClass cls, std::string_view method, const std::vector<AndroidValue>& args) override;
    AndroidValue Call(AndroidObject obj, std::string_view method, const std::vector<AndroidValue>& args) override;
    AndroidValue GetStaticField(AndroidClass cls, std::string_view field) override;
};

// Readable failure messages in tests.
std::ostream& operator<<(std::ostream& out, AndroidClass cls);
std::ostream& operator<<(std::ostream& out, AndroidObject obj);
std::ostream& operator<<(std::ostream& out, const AndroidValue& value);
std::ostream& operator<<(std::ostream& out, const AndroidCall& call);

}  // namespace engine
