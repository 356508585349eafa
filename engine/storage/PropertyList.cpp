/*
 * Turns XML property list text into Value trees with pugixml. parsePropertyList checks the
 * document frame, then hands the single element under <plist> to a Parser, whose value() picks the
 * conversion by element name and calls itself through dict() and array() for nested content. The
 * first problem sets the parser's error text, and false travels back up through the recursion, so
 * a partly built tree is dropped. The two dictionary and array loaders read through the shared
 * FileUtils, log what went wrong and check the kind of the top value before handing out its
 * contents.
 */
#include "engine/storage/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// True for an empty string as well, so an element without text passes the blank checks below.
bool isBlank(const char* s) {
    for (; *s != '\0'; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
    return true;
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Text of an element: its character data and CDATA sections joined; false if
// it holds elements.
bool textOf(const pugi::xml_node& n, std::string& out) {
    // Clearing first makes an element without children yield an empty string and true, which is
    // how <string/> becomes an empty string value.
    out.clear();
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            return false;
    }
    return true;
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard base64; blanks anywhere are ignored, padding is optional.
bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    // acc gathers six bits per digit and bits counts those not yet emitted. For "TWE=", T (19) and
    // W (22) make 1238 with 12 bits, so 1238 >> 4 gives 77 ('M'); E (4) then makes 10 bits, and
    // the next byte is 97 ('a') with 2 bits left over. Old high bits stay in acc and may wrap off
    // its top, which does no harm because the 0xFF mask picks out just the current byte.
    out.clear();
    unsigned acc = 0;
    int bits = 0;
    bool padded = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int d = base64Digit(c);
        // Once an '=' has been seen, a further digit is an error; blanks and more '=' signs are
        // still skipped.
        if (d < 0 || padded) return false;
        acc = (acc << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Two or four leftover bits are the normal tail of a group of three or two digits. Six mean a
    // lone last digit, which cannot hold a byte.
    return bits < 6;
}

// The zeroed tm matters because strptime fills in just the fields its format names. The end check
// refuses trailing text, and timegm reads the fields as UTC whatever the local time zone:
// "1970-01-02T00:00:00Z" gives 86400.
bool parseDate(std::string_view text, std::int64_t& out) {
    const std::string s(trimmed(text));
    std::tm tm{};
    const char* end = strptime(s.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
    if (end == nullptr || *end != '\0') return false;
    out = static_cast<std::int64_t>(timegm(&tm));
    return true;
}

// Recursive converter from elements to Values. A false result comes with error set, and callers
// pass it on without touching error, so the message describes the innermost failure.
class Parser {
public:
    std::string error;

    bool value(const pugi::xml_node& n, Value& out, int depth) {
        // The top value has depth 0 and each dict or array level adds one, so depth 512 is still
        // accepted. The limit keeps a deeply nested file from exhausting the call stack.
        if (depth > 512) return fail("nesting too deep");
        const char* name = n.name();
        std::string text;
        if (std::strcmp(name, "dict") == 0) return dict(n, out, depth);
        if (std::strcmp(name, "array") == 0) return array(n, out, depth);
        // These carry their value in the name, so only blank text is tolerated inside, and the
        // first letter then decides between the two.
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            if (!textOf(n, text) || !isBlank(text.c_str())) return fail("<" + std::string(name) + "> holds content");
            out = Value(name[0] == 't');
            return true;
        }
        // From here on just leaf types remain, so the text is fetched once for all of them. An
        // unknown element that has child elements is therefore reported here and not as unknown.
        if (!textOf(n, text)) return fail("<" + std::string(name) + "> holds elements");
        if (std::strcmp(name, "string") == 0) {
            // Strings keep their surrounding blanks, whereas the number and date branches trim
            // theirs.
            out = Value(std::move(text));
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            std::string_view t = trimmed(text);
            // std::from_chars takes a leading minus but no plus, so the plus is dropped first:
            // "+7" reads as 7.
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            std::int64_t v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            // All three tests are needed: empty text, a value outside 64 bits (reported in ec),
            // and trailing characters, as in "12a", where parsing stops early at the 'a'.
            if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return fail("bad integer \"" + text + "\"");
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "real") == 0) {
            std::string_view t = trimmed(text);
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            double v = 0;
            // from_chars ignores the locale, so the decimal separator is a point on any system.
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return fail("bad real \"" + text + "\"");
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "data") == 0) {
            std::vector<std::uint8_t> bytes;
            if (!decodeBase64(text, bytes)) return fail("bad base64 data");
            out = Value::data(std::move(bytes));
            return true;
        }
        if (std::strcmp(name, "date") == 0) {
            std::int64_t t = 0;
            if (!parseDate(text, t)) return fail("bad date \"" + text + "\"");
            out = Value::date(t);
            return true;
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

private:
    // Returns false so that a caller can record the reason and leave in one statement.
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Element children only; text between them must be blank.
    bool elements(const pugi::xml_node& n, std::vector<pugi::xml_node>& out) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_element)
                out.push_back(c);
            else if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && !isBlank(c.value()))
                return fail("stray text in <" + std::string(n.name()) + ">");
        }
        return true;
    }

    bool dict(const pugi::xml_node& n, Value& out, int depth) {
        std::vector<pugi::xml_node> kids;
        if (!elements(n, kids)) return false;
        // Keys and values alternate as siblings, so an odd number of elements means some pair is
        // incomplete. This check also keeps kids[i + 1] below within range.
        if (kids.size() % 2 != 0) return fail("a <key> without a value");
        ValueMap map;
        for (std::size_t i = 0; i < kids.size(); i += 2) {
            std::string key;
            if (std::strcmp(kids[i].name(), "key") != 0 || !textOf(kids[i], key))
                return fail("expected <key>, found <" + std::string(kids[i].name()) + ">");
            Value v;
            if (!value(kids[i + 1], v, depth + 1)) return false;
            // A key given twice keeps its later value.
            map[key] = std::move(v);
        }
        out = Value(std::move(map));
        return true;
    }

    bool array(const pugi::xml_node& n, Value& out, int depth) {
        std::vector<pugi::xml_node> kids;
        if (!elements(n, kids)) return false;
        ValueVector vec;
        vec.reserve(kids.size());
        for (const auto& k : kids) {
            Value v;
            if (!value(k, v, depth + 1)) return false;
            vec.push_back(std::move(v));
        }
        out = Value(std::move(vec));
        return true;
    }
};

// Shared by both loaders. On failure it has already logged the reason, so they just return an
// empty container.
bool loadFile(const std::string& nameOrPath, Value& out) {
    std::string text;
    FileUtils* files = FileUtils::getInstance();
    if (!files->readText(nameOrPath, text)) {
        logPrint(LogPriority::Warn, "plist", "cannot read property list \"%s\"", nameOrPath.c_str());
        return false;
    }
    std::string error;
    if (!parsePropertyList(text, out, error)) {
        logPrint(LogPriority::Warn, "plist", "malformed property list \"%s\": %s", nameOrPath.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool parsePropertyList(std::string_view xml, Value& out, std::string& error) {
    // Reset before anything can fail; out is assigned again only after the whole tree has been
    // converted.
    out = Value();
    pugi::xml_document doc;
    // The extra flag keeps text made only of blanks when it is the sole child of its element.
    // Without it <string> </string> would come out empty instead of as one space. Indentation
    // between elements is still dropped.
    const pugi::xml_parse_result r =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!r) {
        error = std::string("XML error at offset ") + std::to_string(r.offset) + ": " + r.description();
        return false;
    }
    pugi::xml_node plist = doc.document_element();
    if (std::strcmp(plist.name(), "plist") != 0) {
        error = "top element is not <plist>";
        return false;
    }
    // The nodes gathered here are handles into doc, which must outlive the conversion.
    std::vector<pugi::xml_node> kids;
    for (pugi::xml_node c = plist.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) kids.push_back(c);
    if (kids.size() != 1) {
        error = "<plist> must hold exactly one value";
        return false;
    }
    Parser p;
    Value v;
    if (!p.value(kids[0], v, 0)) {
        error = p.error;
        return false;
    }
    out = std::move(v);
    return true;
}

ValueMap loadPropertyListDictionary(const std::string& nameOrPath) {
    Value v;
    if (!loadFile(nameOrPath, v)) return {};
    // A well-formed file can still hold the wrong kind of value, so the type is checked before the
    // map is taken out.
    if (v.getType() != Value::Type::Map) {
        logPrint(LogPriority::Warn, "plist", "property list \"%s\" does not hold a dictionary", nameOrPath.c_str());
        return {};
    }
    return std::move(v.asValueMap());
}

ValueVector loadPropertyListArray(const std::string& nameOrPath) {
    Value v;
    if (!loadFile(nameOrPath, v)) return {};
    if (v.getType() != Value::Type::Vector) {
        logPrint(LogPriority::Warn, "plist", "property list \"%s\" does not hold an array", nameOrPath.c_str());
        return {};
    }
    // v is local and about to be destroyed, so its vector can be moved from.
    return std::move(v.asValueVector());
}

}  // namespace engine
