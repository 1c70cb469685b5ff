/*
 * Shows the desktop portal's file chooser by talking D-Bus over a private connection.
 * choose_through_portal sends the OpenFile call, whose reply only names a request object; the
 * user's choice comes later as a Response signal from that object, which await_response waits for
 * and first_uri and path_of_file_uri turn into a path. no_chooser means that the portal could not
 * be asked, so the caller may try another chooser; once a request is running, whatever brings no
 * usable local path counts as a cancel.
 */
#include "portal_chooser.h"

#include "platform/files.h"

#include <dbus/dbus.h>

#include <cctype>
#include <cstdlib>

namespace {

constexpr const char* portal_name = "org.freedesktop.portal.Desktop";
// Also the start of the request path that choose_through_portal puts together.
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";

// Only a bus that is there already: without an address or the user's bus socket, libdbus would
// start a bus of its own for the X display, which would outlive the program.
bool session_bus_known() {
    // A variable that is set but empty counts as not set, here and for the runtime folder.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && kind_of(std::string(runtime) + "/bus") == path_kind::socket;
}

// The entry `key` of an a{sv} dictionary, its variant of type `signature` opened for its value;
// close_entry closes both.
void open_entry(DBusMessageIter* dict, const char* key, const char* signature,
                DBusMessageIter* entry, DBusMessageIter* variant) {
    // A dictionary entry takes no signature of its own, hence the null, while a variant has to
    // announce the type of its one value.
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, entry);
    dbus_message_iter_append_basic(entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(entry, DBUS_TYPE_VARIANT, signature, variant);
}

// The innermost container is closed first, as libdbus requires; the same holds for the nested
// containers in append_filters.
void close_entry(DBusMessageIter* dict, DBusMessageIter* entry, DBusMessageIter* variant) {
    dbus_message_iter_close_container(entry, variant);
    dbus_message_iter_close_container(dict, entry);
}

void append_string_variant(DBusMessageIter* dict, const char* key, const char* value) {
    DBusMessageIter entry, variant;
    open_entry(dict, key, "s", &entry, &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &value);
    close_entry(dict, &entry, &variant);
}

void append_bool_variant(DBusMessageIter* dict, const char* key, bool value) {
    DBusMessageIter entry, variant;
    // libdbus reads a BOOLEAN as a 32-bit dbus_bool_t through the pointer, so the address of the
    // bool itself would not do.
    dbus_bool_t flag = value;
    open_entry(dict, key, "b", &entry, &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &flag);
    close_entry(dict, &entry, &variant);
}

// filters a(sa(us)): the content file's name in any letter case (0: a glob pattern), and all.
void append_filters(DBusMessageIter* dict) {
    // Each pair is the label the user sees and the pattern behind it.
    const char* filters[][2] = {{"qrx#09.exe", content_file_glob}, {"*", "*"}};
    DBusMessageIter entry, variant, list;
    open_entry(dict, "filters", "a(sa(us))", &entry, &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &list);
    for (auto& filter : filters) {
        DBusMessageIter one, patterns, pattern;
        dbus_uint32_t glob = 0;
        // Each filter is a struct of its label and an array of patterns, here an array with a
        // single (kind, pattern) struct. The opening order has to follow the signature (sa(us)).
        dbus_message_iter_open_container(&list, DBUS_TYPE_STRUCT, nullptr, &one);
        dbus_message_iter_append_basic(&one, DBUS_TYPE_STRING, &filter[0]);
        dbus_message_iter_open_container(&one, DBUS_TYPE_ARRAY, "(us)", &patterns);
        dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &glob);
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &filter[1]);
        dbus_message_iter_close_container(&patterns, &pattern);
        dbus_message_iter_close_container(&one, &patterns);
        dbus_message_iter_close_container(&list, &one);
    }
    dbus_message_iter_close_container(&variant, &list);
    close_entry(dict, &entry, &variant);
}

// The first of the "uris" in a Response's results a{sv}.
std::string first_uri(DBusMessageIter* results) {
    // The iterator may stand on something else or past the end when the response was malformed;
    // the empty result then ends as a cancel.
    if (dbus_message_iter_get_arg_type(results) != DBUS_TYPE_ARRAY) return "";
    DBusMessageIter entries;
    dbus_message_iter_recurse(results, &entries);
    for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&entries)) {
        DBusMessageIter entry, variant, uris;
        dbus_message_iter_recurse(&entries, &entry);
        const char* key = nullptr;
        // The type is tested before get_basic, which stores whatever is there without checking
        // that it suits the pointer.
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        dbus_message_iter_get_basic(&entry, &key);
        // The step to the next element moves from the key to its variant, so it must happen before
        // the recurse below.
        if (std::string(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) continue;
        dbus_message_iter_recurse(&variant, &uris);
        // An empty array shows an invalid type here, so it is passed over like one of the wrong
        // type.
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) continue;
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        // `uri` points into the message; returning a std::string copies it before await_response
        // releases that message.
        return uri;
    }
    return "";
}

// Waits for the Response of the request at `request`: the chosen file, or a cancel.
chooser_answer await_response(DBusConnection* bus, const std::string& request) {
    chooser_answer answer;
    // Sleeps without a time limit, as the user may take any time, and returns false once the
    // connection is closed. One read can bring several messages, so the inner loop empties the
    // queue before sleeping again.
    while (dbus_connection_read_write(bus, -1)) {
        while (DBusMessage* message = dbus_connection_pop_message(bus)) {
            // The path is compared as well as the signal's name, so the response to some other
            // request is not taken for this one. Messages that do not match are dropped.
            bool ours =
                dbus_message_is_signal(message, "org.freedesktop.portal.Request", "Response") &&
                dbus_message_get_path(message) && request == dbus_message_get_path(message);
            if (ours) {
                DBusMessageIter args;
                // Only 0 means that a file was chosen. Starting from another value lets a response
                // without a readable code end as a cancel.
                dbus_uint32_t code = 2;
                if (dbus_message_iter_init(message, &args) &&
                    dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_UINT32) {
                    dbus_message_iter_get_basic(&args, &code);
                    // Moves on from the code to the results dictionary, where first_uri expects
                    // the iterator.
                    dbus_message_iter_next(&args);
                }
                std::string path = code == 0 ? path_of_file_uri(first_uri(&args)) : "";
                if (!path.empty()) {
                    answer.kind = chooser_answer::chosen;
                    answer.path = path;
                }
            }
            dbus_message_unref(message);
            if (ours) return answer;
        }
    }
    return answer; // the bus went away: as a cancel
}

} // namespace

std::string path_of_file_uri(const std::string& uri) {
    const std::string scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0) return "";
    std::string rest = uri.substr(scheme.size());
    // file:///path, or file://localhost/path.
    if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') return "";
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // A '%' without two hex digits after it is kept as it stands, so "/100%" stays "/100%".
        // The test also keeps std::stoi from being given text it cannot convert.
        if (rest[i] == '%' && i + 2 < rest.size() &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            char byte = static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
            // A zero byte would end the path early in any call that takes a C string.
            if (byte == '\0') return "";
            path += byte;
            // Skips the two digits; the loop's own step passes the last of the three characters.
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

chooser_answer choose_through_portal(const std::string& title) {
    chooser_answer answer;
    answer.kind = chooser_answer::no_chooser;
    if (!session_bus_known()) return answer;
    DBusError error;
    dbus_error_init(&error);
    // A private connection may be closed at the end, which libdbus forbids for the shared one.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        dbus_error_free(&error);
        return answer;
    }
    // By default libdbus ends the process when a bus connection like this is lost; here that must
    // only end the wait.
    dbus_connection_set_exit_on_disconnect(bus, false);

    // The request's path is known before the call, so its answer cannot come unheard.
    std::string sender = dbus_bus_get_unique_name(bus);
    // The token becomes the last part of an object path, where only letters, digits and
    // underscores are allowed.
    std::string token = "qrx09_" + std::to_string(process_number());
    std::string sender_part;
    // The unique name loses its colon and its dots become underscores: ":1.42" gives "1_42", and
    // with process number 777 the request is
    // /org/freedesktop/portal/desktop/request/1_42/qrx09_777.
    for (char c : sender.substr(1)) sender_part += c == '.' ? '_' : c;
    std::string request = std::string(portal_path) + "/request/" + sender_part + "/" + token;
    std::string rule = "type='signal',interface='org.freedesktop.portal.Request',member='Response'";
    // With a null error the call does not wait for the bus to confirm. It still has to come before
    // OpenFile, so that the rule holds by the time a response can be sent.
    dbus_bus_add_match(bus, rule.c_str(), nullptr);

    DBusMessage* call = dbus_message_new_method_call(
        portal_name, portal_path, "org.freedesktop.portal.FileChooser", "OpenFile");
    const char* parent = "";
    // libdbus takes the address of a char pointer for a string, hence the named variable.
    const char* title_text = title.c_str();
    DBusMessageIter args, options;
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title_text);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
    // Has to be the same token that ends `request`, or the path awaited would not be the one the
    // portal uses.
    append_string_variant(&options, "handle_token", token.c_str());
    append_bool_variant(&options, "modal", true);
    append_filters(&options);
    dbus_message_iter_close_container(&args, &options);

    // Blocks only until the portal has accepted the request, not until the user has chosen.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, call, DBUS_TIMEOUT_USE_DEFAULT, &error);
    dbus_message_unref(call);
    // Without a reply, because no portal answers or the default time runs out, the answer stays
    // no_chooser.
    if (reply) {
        // An older portal names its own request path.
        const char* handle = nullptr;
        if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_OBJECT_PATH, &handle,
                                  DBUS_TYPE_INVALID) &&
            handle)
            request = handle;
        // `handle` points into the reply, so it is copied into `request` before this release.
        dbus_message_unref(reply);
        answer = await_response(bus, request);
    }
    dbus_error_free(&error);
    // A private connection has to be closed before its last reference is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return answer;
}
