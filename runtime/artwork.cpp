// Artwork loader: JSON documents of styles and symbols (see docs/artwork-format.md).
#include "runtime/artwork.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "runtime/registry.h"

namespace rt {

namespace {

// The memory of one symbol's part of a document while it is read: taken in blocks, given
// back all at once when the symbol has been read and dropped. A document's values take
// many small allocations that live exactly as long as their symbol.
class SymbolArena {
 public:
  SymbolArena() = default;
  SymbolArena(const SymbolArena&) = delete;
  SymbolArena& operator=(const SymbolArena&) = delete;
  ~SymbolArena() {
    for (auto& b : blocks_) ::operator delete(b.data);
  }
  void* allocate(std::size_t bytes) {
    if (bytes > kLargest) throw std::bad_alloc();
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    if (blocks_.empty() || blocks_[current_].size - used_ < bytes) next(bytes);
    void* p = blocks_[current_].data + used_;
    used_ += bytes;
    return p;
  }
  bool owns(const void* p) const {
    const auto* c = static_cast<const char*>(p);
    for (const auto& b : blocks_) {
      if (c >= b.data && c < b.data + b.size) return true;
    }
    return false;
  }
  // Makes all of it free again (nothing in it may be alive).
  void reset() {
    current_ = 0;
    used_ = 0;
  }

 private:
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  static constexpr std::size_t kFirstBlock = 64u << 10;
  static constexpr std::size_t kLargest = std::size_t(-1) / 4;  // no request wraps around
  struct Block {
    char* data;
    std::size_t size;
  };
  void next(std::size_t bytes) {
    // The next block that is large enough, else a new one twice as large as the last.
    for (std::size_t i = blocks_.empty() ? 0 : current_ + 1; i < blocks_.size(); ++i) {
      if (blocks_[i].size >= bytes) {
        current_ = i;
        used_ = 0;
        return;
      }
    }
    std::size_t size = blocks_.empty() ? kFirstBlock : blocks_.back().size * 2;
    size = std::max(size, bytes);
    blocks_.push_back({static_cast<char*>(::operator new(size)), size});
    current_ = blocks_.size() - 1;
    used_ = 0;
  }
  std::vector<Block> blocks_;
  std::size_t current_ = 0, used_ = 0;
};

// The arena of the document being read on this thread, and whether the values made now are
// taken from it (those of a symbol) or from the heap (the rest of the document).
thread_local SymbolArena* documentArena = nullptr;
thread_local SymbolArena* activeArena = nullptr;

// Sets the arena of a document while it is read.
class ArenaScope {
 public:
  explicit ArenaScope(SymbolArena& arena) : document_(documentArena), active_(activeArena) {
    documentArena = &arena;
    activeArena = nullptr;
  }
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;
  ~ArenaScope() {
    documentArena = document_;
    activeArena = active_;
  }

 private:
  SymbolArena* document_;
  SymbolArena* active_;
};

// The allocator of the document's values: from the active arena, else from the heap; a value
// is given back to where it came from.
template <class T>
struct DocumentAllocator {
  using value_type = T;
  DocumentAllocator() = default;
  template <class U>
  DocumentAllocator(const DocumentAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    if (activeArena) return static_cast<T*>(activeArena->allocate(n * sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) {
    if (documentArena && documentArena->owns(p)) return;  // given back with the arena
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const DocumentAllocator<U>&) const {
    return true;
  }
};

using json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, double, DocumentAllocator>;

// Escapes a key for use as one segment of a JSON Pointer: "a/b~c" becomes "a~1b~0c". Each input
// character is handled once, so the "~" of an added "~1" is not escaped again.
std::string escapePointer(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Builds the document in one pass and rejects duplicate keys in any object, which the
// JSON library would silently merge: a key is inserted into its object as it is read, so
// the check costs no more than building the object.
class CheckedDomBuilder : public nlohmann::json_sax<json> {
 public:
  using SymbolRead = std::function<void(const std::string& name, const json& def)>;
  // `onSymbol` gets each member of the top-level "symbols" as soon as it is complete; it is
  // then dropped from the document, which so never holds more than one symbol.
  CheckedDomBuilder(const std::string& file, json& out, SymbolRead onSymbol)
      : file_(file), root_(out), onSymbol_(std::move(onSymbol)) {}
  bool null() override { return put(nullptr); }
  bool boolean(bool v) override { return put(v); }
  bool number_integer(number_integer_t v) override { return put(v); }
  bool number_unsigned(number_unsigned_t v) override { return put(v); }
  bool number_float(number_float_t v, const string_t&) override { return put(v); }
  bool string(string_t& v) override { return put(std::move(v)); }
  bool binary(binary_t& v) override { return put(json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(json::value_t::object); }
  bool key(string_t& k) override {
    // A member of the top-level "symbols", with all it holds, lives in the arena until it is
    // read and dropped.
    if (atSymbol() && documentArena) activeArena = documentArena;
    Level& top = stack_.back();
    // Keys mostly come in order: a key after the last one is placed at the end directly.
    auto& members = top.value->get_ref<json::object_t&>();
    const std::size_t before = members.size();
    auto it = members.emplace_hint(members.end(), std::piecewise_construct,
                                   std::forward_as_tuple(std::move(k)), std::forward_as_tuple());
    const bool fresh = members.size() != before;
    top.key = &it->first;
    if (!fresh) throw LoadError(file_, pointer(), "duplicate key \"" + it->first + "\"");
    slot_ = &it->second;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json::value_t::array); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    failure_ = e.what();
    failedAt_ = nextPointer();
    return false;
  }
  const std::string& failure() const { return failure_; }
  const std::string& failedAt() const { return failedAt_; }

 private:
  struct Level {
    // Points into the document being built. Appending to an array can move its elements, but an
    // open value is the last element of its array, and nothing is appended there until it closes,
    // so the pointer holds.
    json* value;
    int index;               // the last element of an array; -1 before the first
    const std::string* key;  // the last key of an object
  };
  // Places a value: the document itself, the next element of an array, or the value of the
  // key just read.
  template <class V>
  json* place(V&& v) {
    if (stack_.empty()) {
      root_ = json(std::forward<V>(v));
      return &root_;
    }
    Level& top = stack_.back();
    if (top.value->is_array()) {
      top.index++;
      auto& elements = top.value->get_ref<json::array_t&>();
      elements.emplace_back(std::forward<V>(v));
      return &elements.back();
    }
    *slot_ = json(std::forward<V>(v));
    return slot_;
  }
  template <class V>
  bool put(V&& v) {
    completed(*place(std::forward<V>(v)));
    return true;
  }
  bool close() {
    json* done = stack_.back().value;
    stack_.pop_back();
    completed(*done);
    return true;
  }
  // Hands a complete member of the top-level "symbols" on, and drops it.
  void completed(const json& value) {
    if (!onSymbol_ || stack_.size() != 2) return;
    Level& doc = stack_[0];
    Level& symbols = stack_[1];
    if (!doc.value->is_object() || *doc.key != "symbols" || !symbols.value->is_object()) return;
    onSymbol_(*symbols.key, value);
    lastSymbol_ = *symbols.key;
    auto& members = symbols.value->get_ref<json::object_t&>();
    members.erase(members.find(lastSymbol_));
    symbols.key = &lastSymbol_;
    if (activeArena) {
      activeArena->reset();  // the symbol was all that lived in it
      activeArena = nullptr;
    }
  }
  // Whether the parser is inside the top-level "symbols" object, at one of its members.
  bool atSymbol() const {
    if (!onSymbol_ || stack_.size() != 2) return false;
    const Level& doc = stack_[0];
    const Level& symbols = stack_[1];
    return doc.value->is_object() && *doc.key == "symbols" && symbols.value->is_object();
  }
  // Enters an array or object. The depth is bounded here, while parsing, because copying,
  // dumping or reading a deeper document recurses once per level.
  bool open(json::value_t type) {
    json* v = place(type);
    if (stack_.size() >= static_cast<std::size_t>(Library::kMaxJsonDepth)) {
      throw LoadError(file_, pointer(),
                      "nested deeper than " + std::to_string(Library::kMaxJsonDepth) + " levels");
    }
    stack_.push_back({v, -1, nullptr});
    return true;
  }
  std::string segment(const Level& l, int indexOffset) const {
    if (l.value->is_array()) return "/" + std::to_string(l.index + indexOffset);
    return "/" + (l.key ? escapePointer(*l.key) : std::string());
  }
  std::string pointer() const {
    std::string p;
    for (auto& l : stack_) p += segment(l, 0);
    return p;
  }
  // Where the value being parsed sits (after the last one seen).
  std::string nextPointer() const {
    std::string p;
    for (std::size_t i = 0; i < stack_.size(); ++i)
      p += segment(stack_[i], i + 1 == stack_.size() ? 1 : 0);
    return p;
  }
  std::string file_;
  json& root_;
  std::vector<Level> stack_;
  json* slot_ = nullptr;  // the value of the key just read
  SymbolRead onSymbol_;
  std::string lastSymbol_;  // the name of the symbol handed on last
  std::string failure_, failedAt_;
};

// A place in the document for a failure: a JSON pointer and, optionally, a key below it.
// It is made into text only when something there is at fault.
class At {
 public:
  At(const std::string& base) : base_(base) {}  // NOLINT: any pointer is a place
  At(const std::string& base, const char* key) : base_(base), key_(key) {}
  std::string text() const { return key_ ? base_ + "/" + key_ : base_; }

 private:
  const std::string& base_;
  const char* key_ = nullptr;
};

class Parser {
 public:
  // `budget`: the bytes the symbols read may take, so that styles and looks repeated over
  // many places cannot turn a small document into a large amount of memory.
  Parser(std::string file, std::map<std::string, std::unique_ptr<Symbol>>& out, std::size_t budget)
      : file_(std::move(file)), out_(out), budget_(budget), initialBudget_(budget) {}

  // Runs after parsing. Top-level keys other than styles, symbols and root are kept as JSON text,
  // so a string value "x" is stored with its quotes. After a streamed read "symbols" is an empty
  // object and the last loop has nothing to do, but a "symbols" of another type is still refused
  // here.
  void document(const json& doc, std::map<std::string, std::string>& extras, std::string& root) {
    if (!doc.is_object()) fail("", "an artwork document is a JSON object");
    for (auto& [key, value] : doc.items()) {
      if (key == "styles") {
        useStyles(value);
      } else if (key == "symbols" || key == "root") {
      } else {
        extras[key] = value.dump();
      }
    }
    if (doc.contains("root")) {
      if (!doc["root"].is_string()) fail("/root", "root must be a symbol name");
      root = doc["root"].get<std::string>();
    }
    // Set even when the document has no styles. withStyle then reports an unknown name as an error
    // instead of throwing StylesLater, which would have no second read to go to.
    stylesRead_ = true;  // the document is whole: a style not there now is unknown
    if (!doc.contains("symbols")) return;
    const json& syms = doc["symbols"];
    if (!syms.is_object()) fail("/symbols", "symbols must be an object");
    for (auto& [name, def] : syms.items()) symbol(name, def);
  }

  // The document's styles, once read whole.
  void useStyles(const json& value) {
    // Called before every streamed symbol; the same address means that these styles have been
    // checked already, so the loop below runs once per document.
    if (styles_ == &value) return;
    if (!value.is_object()) fail("/styles", "styles must be an object");
    // Checked up front because withStyle copies a style and then sets keys on it, which works only
    // on an object.
    for (auto& [name, style] : value.items()) {
      if (!style.is_object()) fail("/styles/" + escapePointer(name), "a style is an object");
    }
    styles_ = &value;
    stylesRead_ = true;
  }

  // A symbol may be read before the styles are: a style it names that is not known yet
  // throws this, and the document is read again whole.
  struct StylesLater {};

  void symbol(const std::string& name, const json& def) {
    const std::string where = "/symbols/" + escapePointer(name);
    if (!def.is_object()) fail(where, "a symbol is an object");
    // Inline symbols share this map under names such as "door/lock", so a top-level symbol with
    // such a name clashes as well, not just a repeat of another top-level one.
    auto [it, fresh] = out_.try_emplace(name);
    if (!fresh) {
      fail(where, "symbol \"" + name + "\" is defined twice (also in " + it->second->file + ")");
    }
    it->second = std::make_unique<Symbol>();
    Symbol& s = *it->second;
    s.name = name;
    s.file = file_;
    s.where = where;
    static const std::set<std::string> keys{"class", "frames",      "labels",     "autoplay",
                                            "hand",  "tapChildren", "tapEnabled", "hit",
                                            "clip",  "look",        "looks",      "children"};
    readAt(where, [&] { fill(s, def, where, keys); });
  }

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& why) const {
    throw LoadError(file_, where, why);
  }
  [[noreturn]] void fail(const At& where, const std::string& why) const {
    throw LoadError(file_, where.text(), why);
  }

  // Runs `read` on the part of the document at `where`; any other failure than a LoadError
  // (a JSON type or range error, memory running out) becomes one naming that place.
  template <class Read>
  void readAt(const std::string& where, Read&& read) const {
    // LoadError is passed on unchanged, so with nested calls the innermost and most exact place is
    // reported. StylesLater is not a std::exception, so it passes both handlers and reaches
    // loadDocument.
    try {
      read();
    } catch (const LoadError&) {
      throw;
    } catch (const std::exception& e) {
      fail(where, std::string("cannot be read: ") + e.what());
    }
  }

  // Takes `bytes` from the budget before they are allocated.
  void spend(std::size_t bytes, const std::string& where) {
    // Compared before subtracting: the budget is unsigned and would wrap round to a huge value if
    // it went below zero.
    if (bytes > budget_) {
      // Shifting right by 20 bits divides by 1,048,576, so 67,108,864 bytes are shown as 64 MiB.
      fail(where, "the artwork would take more than its memory budget of " +
                      std::to_string(initialBudget_ >> 20) + " MiB");
    }
    budget_ -= bytes;
  }
  // An estimate of the memory held: the struct, its points and its characters. Spare capacity and
  // allocator overhead are not counted.
  static std::size_t cost(const Shape& s) {
    return sizeof(Shape) + s.points.size() * sizeof(Point) + s.text.size();
  }
  static std::size_t cost(const Look& l) {
    std::size_t n = 0;
    for (auto& s : l.shapes) n += cost(s);
    return n;
  }
  // Every shape enters a look through here, apart from the copies of a base look that fill()
  // charges itself. The cost is taken first, so an over-budget shape is refused before the list
  // grows.
  void addShape(Look& look, Shape s, const std::string& where) {
    spend(cost(s), where);
    look.shapes.push_back(std::move(s));
  }
  // The lengths are read before the placement is moved into the list, since the move may empty its
  // strings.
  void addChild(Symbol& parent, Placement pl) {
    spend(sizeof(Placement) + pl.name.size() + pl.symbol.size() + pl.where.size() +
              pl.textSpec.text.size(),
          pl.where);
    parent.children.push_back(std::move(pl));
  }

  // A frame number from any key, checked against the frame cap before it sizes or indexes
  // anything.
  int frameNumber(const json& v, const At& where) const {
    double d = number(v, where);
    if (d != std::floor(d) || d < 1 || d > Library::kMaxFrames) {
      fail(where, "a frame is a whole number from 1 to " + std::to_string(Library::kMaxFrames));
    }
    return static_cast<int>(d);
  }

  double number(const json& v, const At& where) const {
    if (!v.is_number()) fail(where, "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) fail(where, "number is not finite");
    return d;
  }

  bool boolean(const json& v, const At& where) const {
    if (!v.is_boolean()) fail(where, "expected true or false");
    return v.get<bool>();
  }

  std::string string(const json& v, const At& where) const {
    if (!v.is_string()) fail(where, "expected a string");
    return v.get<std::string>();
  }

  std::vector<double> numbers(const json& v, const At& where, std::size_t minCount,
                              std::size_t exact = 0) const {
    if (!v.is_array()) fail(where, "expected an array of numbers");
    if (exact && v.size() != exact) fail(where, "expected " + std::to_string(exact) + " numbers");
    if (v.size() < minCount)
      fail(where, "expected at least " + std::to_string(minCount) + " numbers");
    std::vector<double> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      // The element's pointer is built only when it is at fault.
      const json& e = v[i];
      if (!e.is_number() || !std::isfinite(e.get<double>()))
        number(e, where.text() + "/" + std::to_string(i));
      out.push_back(e.get<double>());
    }
    return out;
  }

  Rect rect(const json& v, const At& where) const {
    // A box's four numbers are read in place (as numbers() would check them).
    if (v.is_array() && v.size() == 4) {
      const auto& e = v.get_ref<const json::array_t&>();
      bool plain = true;
      for (const json& n : e) plain = plain && n.is_number() && std::isfinite(n.get<double>());
      if (plain) {
        const double x = e[0].get<double>(), y = e[1].get<double>();
        const double w = e[2].get<double>(), h = e[3].get<double>();
        if (w < 0 || h < 0) fail(where, "a box has no negative size");
        return {x, y, w, h};
      }
    }
    auto n = numbers(v, where, 4, 4);
    if (n[2] < 0 || n[3] < 0) fail(where, "a box has no negative size");
    return {n[0], n[1], n[2], n[3]};
  }

  Colour colour(const json& v, const At& where) const {
    if (!v.is_string()) fail(where, "expected a string");
    const std::string& s = v.get_ref<const std::string&>();
    auto hex = [&](std::size_t at) {
      int out = 0;
      for (std::size_t i = at; i < at + 2; ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) fail(where, "bad colour \"" + s + "\" (use #rrggbb or #rrggbbaa)");
        out = out * 16 + d;
      }
      return static_cast<std::uint8_t>(out);
    };
    if (s.size() != 7 && s.size() != 9)
      fail(where, "bad colour \"" + s + "\" (use #rrggbb or #rrggbbaa)");
    if (s[0] != '#') fail(where, "bad colour \"" + s + "\" (use #rrggbb or #rrggbbaa)");
    Colour c{hex(1), hex(3), hex(5), 255};
    if (s.size() == 9) c.a = hex(7);
    return c;
  }

  // A shape or child merged over its style's defaults; without a style, the object itself.
  const json& withStyle(const json& v, const std::string& where, json& merged) const {
    // The caller must have checked that `v` is an object and must keep `merged` alive as long as
    // the result, which may refer to it. The object's own keys win, and whole values are replaced:
    // a style with width 2 and a fill, used by a shape with width 5, gives that fill and width 5.
    if (!v.contains("style")) return v;
    std::string name = string(v["style"], where + "/style");
    if (!styles_->contains(name)) {
      // During a streamed read the styles may still be to come, so an unknown name is not yet an
      // error.
      if (!stylesRead_) throw StylesLater{};
      fail(where + "/style", "unknown style \"" + name + "\"");
    }
    // Indexing a const JSON object requires the key to exist, which the contains() test above has
    // made sure of.
    merged = (*styles_)[name];
    for (auto& [k, val] : v.items()) merged[k] = val;
    // Removes the reference so that the key checks do not meet it. A "style" inside the style
    // itself was overwritten by the loop above, so styles do not chain.
    merged.erase("style");
    return merged;
  }

  void shapes(const json& list, const std::string& where, Look& look) {
    if (!list.is_array()) fail(where, "a look is an array of shapes");
    look.shapes.reserve(look.shapes.size() + list.size());
    std::string at = where + "/";
    const std::size_t mark = at.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
      at.resize(mark);
      at += std::to_string(i);
      shape(list[i], at, look);
    }
  }

  // A shape of a look; or, with `boxChild`, the captioned rectangle a box child is drawn
  // as, read from the child's own keys (the child has checked them).
  void shape(const json& raw, const std::string& where, Look& look, bool boxChild = false) {
    readAt(where, [&] { readShape(raw, where, look, boxChild); });
  }

  // The keys a shape may have, found in one pass over its object.
  struct ShapeKeys {
    const json *rect = nullptr, *ellipse = nullptr, *poly = nullptr, *line = nullptr,
               *text = nullptr, *box = nullptr, *fill = nullptr, *stroke = nullptr,
               *width = nullptr, *radius = nullptr, *size = nullptr, *textColour = nullptr,
               *align = nullptr, *hit = nullptr, *caption = nullptr;
    // The slot of a key, or nullptr for a key a shape does not have.
    const json** slot(std::string_view k) {
      switch (k.size()) {
        case 3:
          return k == "hit" ? &hit : k == "box" ? &box : nullptr;
        case 4:
          return k == "rect"   ? &rect
                 : k == "poly" ? &poly
                 : k == "line" ? &line
                 : k == "text" ? &text
                 : k == "fill" ? &fill
                 : k == "size" ? &size
                               : nullptr;
        case 5:
          return k == "width" ? &width : k == "align" ? &align : nullptr;
        case 6:
          return k == "stroke" ? &stroke : k == "radius" ? &radius : nullptr;
        case 7:
          return k == "ellipse" ? &ellipse : k == "caption" ? &caption : nullptr;
        case 10:
          return k == "textColour" ? &textColour : nullptr;
        default:
          return nullptr;
      }
    }
  };

  void readShape(const json& raw, const std::string& where, Look& look, bool boxChild) {
    if (!raw.is_object()) fail(where, "a shape is an object");
    json merged;
    const json& v = boxChild ? raw : withStyle(raw, where, merged);
    ShapeKeys keys;
    for (const auto& [k, val] : v.get_ref<const json::object_t&>()) {
      if (const json** slot = keys.slot(std::string_view(k))) {
        *slot = &val;
      } else if (!boxChild) {
        fail(where + "/" + escapePointer(k), "unknown shape key \"" + k + "\"");
      }
    }
    Shape s;
    int kinds = 0;
    if (boxChild) {
      s.kind = ShapeKind::Rect;
      s.box = rect(*keys.box, At(where, "box"));
      if (!keys.fill && !keys.stroke) {
        s.filled = true;
        s.fill = {0, 0, 0, 0};
      }
      kinds++;
    }
    if (keys.rect) {
      s.kind = ShapeKind::Rect;
      s.box = rect(*keys.rect, At(where, "rect"));
      kinds++;
    }
    if (keys.ellipse) {
      s.kind = ShapeKind::Ellipse;
      s.box = rect(*keys.ellipse, At(where, "ellipse"));
      kinds++;
    }
    if (keys.poly || keys.line) {
      bool poly = keys.poly;
      const char* key = poly ? "poly" : "line";
      auto n = numbers(poly ? *keys.poly : *keys.line, At(where, key), poly ? 6 : 4);
      if (n.size() % 2) fail(At(where, key), "points come in x, y pairs");
      s.kind = poly ? ShapeKind::Polygon : ShapeKind::Line;
      s.points.reserve(n.size() / 2);
      for (std::size_t i = 0; i < n.size(); i += 2) s.points.push_back({n[i], n[i + 1]});
      kinds++;
      if (keys.poly && keys.line) kinds++;
    }
    if (keys.text) {
      s.kind = ShapeKind::Text;
      s.text = string(*keys.text, At(where, "text"));
      if (!keys.box) fail(where, "a text shape needs a box");
      kinds++;
    }
    if (kinds != 1) fail(where, "a shape is exactly one of rect, ellipse, poly, line, text");
    if (keys.box && !boxChild) {
      if (s.kind != ShapeKind::Text) fail(At(where, "box"), "only a text shape has a box");
      s.box = rect(*keys.box, At(where, "box"));
    }
    if (keys.fill) {
      s.filled = true;
      s.fill = colour(*keys.fill, At(where, "fill"));
    }
    if (keys.stroke) {
      s.stroked = true;
      s.stroke = colour(*keys.stroke, At(where, "stroke"));
    }
    if (s.kind == ShapeKind::Line && !s.stroked) {
      s.stroked = true;
      s.stroke = {0, 0, 0, 255};
    }
    if (keys.width) s.strokeWidth = number(*keys.width, At(where, "width"));
    if (keys.radius) s.radius = number(*keys.radius, At(where, "radius"));
    if (keys.size) s.size = number(*keys.size, At(where, "size"));
    if (keys.textColour) s.textColour = colour(*keys.textColour, At(where, "textColour"));
    if (keys.align) s.align = align(*keys.align, At(where, "align"));
    if (keys.hit && !boxChild) s.hit = boolean(*keys.hit, At(where, "hit"));
    if (s.kind == ShapeKind::Text && !keys.hit) s.hit = false;
    const ShapeKind kind = s.kind;
    const Rect bounds = s.bounds();
    const double size = s.size;
    const Colour textColour = s.textColour;
    addShape(look, std::move(s), where);
    if (keys.caption) {
      if (kind == ShapeKind::Text || kind == ShapeKind::Line)
        fail(At(where, "caption"), "only a rect, ellipse or poly has a caption");
      Shape t;
      t.kind = ShapeKind::Text;
      t.text = string(*keys.caption, At(where, "caption"));
      t.box = bounds;
      t.size = size;
      t.textColour = textColour;
      t.align = TextAlign::Centre;
      t.hit = false;
      addShape(look, std::move(t), where + "/caption");
    }
  }

  TextAlign align(const json& v, const At& where) const {
    if (!v.is_string()) fail(where, "expected a string");
    const std::string& a = v.get_ref<const std::string&>();
    if (a == "left") return TextAlign::Left;
    if (a == "centre" || a == "center") return TextAlign::Centre;
    if (a == "right") return TextAlign::Right;
    fail(where, "align is left, centre or right");
  }

  // A frame number or label; labels must already be known.
  int frameRef(const json& v, const Symbol& sym, const std::string& where) const {
    // frameOf gives 0 for an unknown label, which no real frame has because frames count from 1. A
    // plain number is checked only against the frame cap here; whether the symbol has that frame
    // is for the caller to decide.
    if (v.is_string()) {
      int f = sym.frameOf(v.get<std::string>());
      if (!f) fail(where, "no frame labelled \"" + v.get<std::string>() + "\"");
      return f;
    }
    return frameNumber(v, where);
  }

  // Both ends are inclusive. [2, 5] gives {2, 5}, a single 3 gives {3, 3}, and a label on frame 4
  // gives {4, 4}.
  std::pair<int, int> span(const json& v, const Symbol& sym, const std::string& where) const {
    if (v.is_array()) {
      if (v.size() != 2) fail(where, "a span is [first, last]");
      int a = frameRef(v[0], sym, where + "/0"), b = frameRef(v[1], sym, where + "/1");
      if (b < a) fail(where, "a span ends before it starts");
      return {a, b};
    }
    int f = frameRef(v, sym, where);
    return {f, f};
  }

  // Fills a symbol from its definition. An inline symbol is read from its child's object:
  // its frame count is then under "childFrames", and a box child's rectangle comes first.
  void fill(Symbol& s, const json& def, const std::string& where,
            const std::set<std::string>& known, bool inlineChild = false) {
    const char* framesKey = inlineChild ? "childFrames" : "frames";
    // The symbol's keys, found in one pass.
    const json *className = nullptr, *labelsKey = nullptr, *framesValue = nullptr,
               *autoplay = nullptr, *hand = nullptr, *tapChildren = nullptr, *tapEnabled = nullptr,
               *hit = nullptr, *clip = nullptr, *look = nullptr, *looksKey = nullptr,
               *children = nullptr, *box = nullptr;
    for (const auto& [k, v] : def.get_ref<const json::object_t&>()) {
      if (!inlineChild && !known.count(k))
        fail(where + "/" + escapePointer(k), "unknown key \"" + k + "\"");
      const std::string_view key = k;
      const json** slot = key == "class"         ? &className
                          : key == "labels"      ? &labelsKey
                          : key == framesKey     ? &framesValue
                          : key == "autoplay"    ? &autoplay
                          : key == "hand"        ? &hand
                          : key == "tapChildren" ? &tapChildren
                          : key == "tapEnabled"  ? &tapEnabled
                          : key == "hit"         ? &hit
                          : key == "clip"        ? &clip
                          : key == "look"        ? &look
                          : key == "looks"       ? &looksKey
                          : key == "children"    ? &children
                          : key == "box"         ? &box
                                                 : nullptr;
      if (slot) *slot = &v;
    }
    if (className) s.className = string(*className, At(where, "class"));
    int maxFrame = 1;
    if (labelsKey) {
      const json& labels = *labelsKey;
      if (!labels.is_object()) fail(where + "/labels", "labels are {\"label\": frame}");
      std::map<int, std::string> byFrame;
      for (auto& [label, f] : labels.items()) {
        std::string lw = where + "/labels/" + escapePointer(label);
        int frame = frameNumber(f, lw);
        if (byFrame.count(frame)) {
          fail(lw, "frame " + std::to_string(frame) + " is already labelled \"" + byFrame[frame] +
                       "\"");
        }
        byFrame[frame] = label;
        s.labels[label] = frame;
        maxFrame = std::max(maxFrame, frame);
      }
    }
    bool explicitFrames = framesValue != nullptr;
    if (explicitFrames) {
      s.frames = frameNumber(*framesValue, At(where, framesKey));
      if (maxFrame > s.frames) fail(where + "/labels", "a label lies outside the frames");
    } else {
      s.frames = maxFrame;
    }
    if (autoplay) s.autoplay = boolean(*autoplay, At(where, "autoplay"));
    if (hand) s.hand = boolean(*hand, At(where, "hand"));
    if (tapChildren) s.tapChildren = boolean(*tapChildren, At(where, "tapChildren"));
    if (tapEnabled) s.tapEnabled = boolean(*tapEnabled, At(where, "tapEnabled"));
    if (hit) s.hitArea = rect(*hit, At(where, "hit"));
    if (clip) s.clipRect = rect(*clip, At(where, "clip"));

    // Spans may name frames beyond the labels when frames is not given: grow first.
    auto growTo = [&](std::pair<int, int> sp, const std::string& w) {
      if (sp.second > s.frames) {
        if (explicitFrames)
          fail(w, "span reaches frame " + std::to_string(sp.second) + " of " +
                      std::to_string(s.frames));
        s.frames = sp.second;
      }
    };
    Look base;
    if (inlineChild && box) shape(def, where, base, true);
    if (look) shapes(*look, where + "/look", base);
    std::vector<LookSpan> spans;
    if (looksKey) {
      const json& looks = *looksKey;
      if (!looks.is_array()) fail(where + "/looks", "looks is an array");
      for (std::size_t i = 0; i < looks.size(); ++i) {
        std::string lw = where + "/looks/" + std::to_string(i);
        const json& l = looks[i];
        if (!l.is_object() || !l.contains("frames") || !l.contains("shapes")) {
          fail(lw, "a look span is {\"frames\": ..., \"shapes\": [...]}");
        }
        for (auto& [k, v] : l.items()) {
          if (k != "frames" && k != "shapes")
            fail(lw + "/" + escapePointer(k), "unknown key \"" + k + "\"");
        }
        auto sp = span(l["frames"], s, lw + "/frames");
        growTo(sp, lw + "/frames");
        LookSpan ls;
        ls.first = sp.first;
        ls.last = sp.second;
        spend(cost(base), lw);
        ls.look = base;
        shapes(l["shapes"], lw + "/shapes", ls.look);
        spans.push_back(std::move(ls));
      }
    }
    if (children) {
      const json& kids = *children;
      if (!kids.is_array()) fail(where + "/children", "children is an array");
      for (std::size_t i = 0; i < kids.size(); ++i) {
        child(s, kids[i], where + "/children/" + std::to_string(i), i, explicitFrames);
      }
    }
    if (!base.shapes.empty()) spans.push_back({1, s.frames, std::move(base)});
    s.looks = std::move(spans);
    for (auto& pl : s.children) {
      if (pl.last == -1) pl.last = s.frames;  // "every frame"
    }
    spend(sizeof(Symbol) + s.name.size() + s.where.size() +
              (static_cast<std::size_t>(s.frames) + 1) * sizeof(std::string),
          where);
    s.frameLabels.assign(static_cast<std::size_t>(s.frames) + 1, "");
    for (auto& [label, f] : s.labels) s.frameLabels[static_cast<std::size_t>(f)] = label;
    // Two children of one name on one frame would make lookups ambiguous.
    std::map<std::string_view, std::vector<const Placement*>> byName;
    for (auto& pl : s.children) {
      if (!pl.name.empty()) byName[pl.name].push_back(&pl);
    }
    for (auto& [n, list] : byName) {
      // In order of their first frames, each span must start after every earlier one ends.
      std::stable_sort(list.begin(), list.end(),
                       [](const Placement* a, const Placement* b) { return a->first < b->first; });
      const Placement* reach = list.front();  // the one reaching the furthest so far
      for (std::size_t b = 1; b < list.size(); ++b) {
        const Placement& pb = *list[b];
        if (pb.first <= reach->last) {
          fail(pb.where + "/name",
               "another child is named \"" + pb.name + "\" on frame " + std::to_string(pb.first));
        }
        if (pb.last > reach->last) reach = &pb;
      }
    }
  }

  void child(Symbol& parent, const json& raw, const std::string& where, std::size_t index,
             bool explicitFrames) {
    // Gives failures inside the child the child's own pointer instead of that of the symbol around
    // it.
    readAt(where, [&] { readChild(parent, raw, where, index, explicitFrames); });
  }

  void readChild(Symbol& parent, const json& raw, const std::string& where, std::size_t index,
                 bool explicitFrames) {
    if (!raw.is_object()) fail(where, "a child is an object");
    json merged;
    const json& v = withStyle(raw, where, merged);
    Placement pl;
    pl.where = where;
    static const std::set<std::string> placementKeys{
        "name",    "symbol", "frames", "at",    "scale",  "alpha", "visible",    "text", "box",
        "caption", "fill",   "stroke", "width", "radius", "size",  "textColour", "align"};
    static const std::set<std::string> symbolKeys{
        "class", "labels", "autoplay", "hand",  "tapChildren", "tapEnabled",
        "hit",   "clip",   "look",     "looks", "children",    "childFrames"};
    const auto& keys = v.get_ref<const json::object_t&>();
    auto find = [&keys](const char* k) -> const json* {
      auto it = keys.find(k);
      return it == keys.end() ? nullptr : &it->second;
    };
    const json *nameKey = find("name"), *frames = find("frames"), *at = find("at"),
               *scale = find("scale"), *alpha = find("alpha"), *visible = find("visible"),
               *text = find("text"), *box = find("box"), *symbol = find("symbol");
    if (nameKey) pl.name = string(*nameKey, At(where, "name"));
    if (frames) {
      auto sp = span(*frames, parent, where + "/frames");
      if (sp.second > parent.frames) {
        if (explicitFrames) {
          fail(where + "/frames", "span reaches frame " + std::to_string(sp.second) + " of " +
                                      std::to_string(parent.frames));
        }
        parent.frames = sp.second;
      }
      pl.first = sp.first;
      pl.last = sp.second;
    } else {
      pl.first = 1;
      pl.last = -1;
    }
    if (at) {
      auto n = numbers(*at, At(where, "at"), 2, 2);
      pl.x = n[0];
      pl.y = n[1];
    }
    if (scale) {
      if (scale->is_array()) {
        auto n = numbers(*scale, At(where, "scale"), 2, 2);
        pl.scaleX = n[0];
        pl.scaleY = n[1];
      } else {
        pl.scaleX = pl.scaleY = number(*scale, At(where, "scale"));
      }
    }
    if (alpha) pl.alpha = number(*alpha, At(where, "alpha"));
    if (visible) pl.visible = boolean(*visible, At(where, "visible"));

    if (text) {
      const json& t = *text;
      std::string tw = where + "/text";
      if (!t.is_object()) fail(tw, "a text field is an object");
      for (auto& [k, val] : t.items()) {
        static const std::set<std::string> tk{"box", "value", "size", "colour", "align"};
        if (!tk.count(k)) fail(tw + "/" + escapePointer(k), "unknown key \"" + k + "\"");
      }
      pl.isText = true;
      if (t.contains("box")) pl.textSpec.box = rect(t["box"], tw + "/box");
      if (t.contains("value")) pl.textSpec.text = string(t["value"], tw + "/value");
      if (t.contains("size")) pl.textSpec.size = number(t["size"], tw + "/size");
      if (t.contains("colour")) pl.textSpec.colour = colour(t["colour"], tw + "/colour");
      if (t.contains("align")) pl.textSpec.align = align(t["align"], tw + "/align");
      for (auto& [k, val] : v.items()) {
        if (!placementKeys.count(k) || k == "symbol" || k == "box" || k == "caption")
          if (k != "text")
            fail(where + "/" + escapePointer(k), "a text field has no \"" + k + "\"");
      }
      addChild(parent, std::move(pl));
      return;
    }

    bool inlineSymbol = false;
    for (auto& [k, val] : v.items()) {
      if (symbolKeys.count(k))
        inlineSymbol = true;
      else if (!placementKeys.count(k))
        fail(where + "/" + escapePointer(k), "unknown key \"" + k + "\"");
    }
    if (box) inlineSymbol = true;
    if (symbol) {
      if (inlineSymbol) fail(where, "a child names a symbol or defines one inline, not both");
      pl.symbol = string(*symbol, At(where, "symbol"));
      addChild(parent, std::move(pl));
      return;
    }
    if (!inlineSymbol) fail(where, "a child needs a symbol, an inline look, a box or a text field");

    // An inline symbol, named after its parent and place.
    std::string name =
        parent.name + "/" + (pl.name.empty() ? "#" + std::to_string(index) : pl.name);
    while (out_.count(name)) name += "#" + std::to_string(index);
    auto sym = std::make_unique<Symbol>();
    Symbol& s = *sym;
    out_[name] = std::move(sym);
    s.name = name;
    s.file = file_;
    s.where = where;
    if (!box) {
      for (const char* k :
           {"caption", "fill", "stroke", "width", "radius", "size", "textColour", "align"}) {
        if (v.contains(k))
          fail(where + "/" + k, std::string("\"") + k + "\" belongs to a box child");
      }
    }
    // Styles may hold children that use the style again: inline symbols nest only so deep.
    if (inlineDepth_ >= Library::kMaxNesting) {
      fail(where,
           "inline symbols nest deeper than " + std::to_string(Library::kMaxNesting) + " levels");
    }
    ++inlineDepth_;
    fill(s, v, where, symbolKeys, true);
    --inlineDepth_;
    pl.symbol = name;
    addChild(parent, std::move(pl));
  }

 private:
  std::string file_;
  std::map<std::string, std::unique_ptr<Symbol>>& out_;
  std::size_t budget_;
  std::size_t initialBudget_;
  int inlineDepth_ = 0;
  // Not owned: points either to the empty object below or into the JSON document, which must
  // outlive the parser.
  const json* styles_ = &kNoStyles;
  // Decides what an unknown style name means: an error once this is true, a request for a second
  // read before.
  bool stylesRead_ = false;
  static inline const json kNoStyles = json::object();
};

}  // namespace

void Library::loadText(const std::string& text, const std::string& fileName) {
  readText(text, fileName);
}

std::vector<std::string> Library::readText(const std::string& text, const std::string& fileName) {
  try {
    return loadDocument(text, fileName);
  } catch (const LoadError&) {
    throw;
  } catch (const std::exception& e) {
    throw LoadError(fileName, "", std::string("cannot be read: ") + e.what());
  }
}

namespace {

// Reads a document into `parsed`, `extras` and `root`. With `streamed`, each symbol is read
// as soon as the JSON parser has it, so the document is never held whole; a symbol naming a
// style before the styles are read throws Parser::StylesLater.
void readDocument(const std::string& text, const std::string& fileName, bool streamed,
                  std::map<std::string, std::unique_ptr<Symbol>>& parsed,
                  std::map<std::string, std::string>& extras, std::string& root) {
  SymbolArena arena;
  ArenaScope scope(arena);  // outlives every value of the document
  json doc;
  Parser p(fileName, parsed, Library::kMemoryFloor + Library::kMemoryPerByte * text.size());
  CheckedDomBuilder::SymbolRead onSymbol;
  if (streamed) {
    onSymbol = [&](const std::string& name, const json& def) {
      if (auto styles = doc.find("styles"); styles != doc.end()) p.useStyles(*styles);
      p.symbol(name, def);
    };
  }
  CheckedDomBuilder builder(fileName, doc, onSymbol);
  if (!json::sax_parse(text, &builder)) {
    if (builder.failure().find("number overflow") != std::string::npos) {
      throw LoadError(fileName, builder.failedAt(),
                      "number is not finite (" + builder.failure() + ")");
    }
    throw LoadError(fileName, "", "not valid JSON: " + builder.failure());
  }
  p.document(doc, extras, root);
}

}  // namespace

std::vector<std::string> Library::loadDocument(const std::string& text,
                                               const std::string& fileName) {
  // Parse into a copy so a bad document leaves the library as it was.
  std::map<std::string, std::unique_ptr<Symbol>> parsed;
  std::map<std::string, std::string> extras;
  std::string root;
  try {
    readDocument(text, fileName, true, parsed, extras, root);
  } catch (const Parser::StylesLater&) {
    parsed.clear();
    readDocument(text, fileName, false, parsed, extras, root);
  }
  std::vector<std::string> names;
  names.reserve(parsed.size());
  for (auto& [name, sym] : parsed) {
    if (auto was = symbols_.find(name); was != symbols_.end()) {
      throw LoadError(
          fileName, sym->where,
          "symbol \"" + name + "\" is defined twice (also in " + was->second->file + ")");
    }
    names.push_back(name);
  }
  if (symbols_.empty()) {
    symbols_.swap(parsed);  // the first document: nothing to merge into
  } else {
    symbols_.merge(parsed);
  }
  for (auto& [k, v] : extras) extras_[k] = v;
  if (!root.empty()) root_ = root;
  return names;
}

void Library::loadFile(const std::string& path) {
  readFile(path);
}

std::vector<std::string> Library::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path, "", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return readText(ss.str(), path);
}

void Library::loadDir(const std::string& dir, const std::map<std::string, std::string>& later) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw LoadError(dir, "", "is not a directory of artwork");
  std::vector<fs::path> files;
  // Stepped with error codes: a folder that cannot be listed is a load error, not a throw.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && it->path().extension() == ".json")
      files.push_back(it->path());
  }
  if (ec) throw LoadError(dir, "", "cannot be listed: " + ec.message());
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string> missing = later;  // relative path -> class
  std::vector<std::pair<std::string, std::string>> deferred;
  for (auto& f : files) {
    auto it = missing.find(f.lexically_relative(dir).generic_string());
    if (it == missing.end()) {
      loadFile(f.string());
    } else {
      deferred.emplace_back(it->second, f.string());
      missing.erase(it);
    }
  }
  for (auto& [className, file] : deferred) defer(className, file);
  for (auto& [file, className] : missing) {
    defer(className, (fs::path(dir) / file).string());
    deferred_[className].missing = true;
  }
}

void Library::defer(const std::string& className, std::string file) {
  Deferred& d = deferred_[className];
  d.file = std::move(file);
  d.ready = false;
  d.missing = false;
  d.failure.reset();
}

bool Library::waiting() const {
  return std::any_of(deferred_.begin(), deferred_.end(),
                     [](const auto& entry) { return !entry.second.ready; });
}

void Library::prepare(const std::string& className, const ClassRegistry& classes,
                      const std::function<void()>& check) {
  auto it = deferred_.find(className);
  if (it == deferred_.end() || it->second.ready) return;
  Deferred& d = it->second;
  if (d.failure) throw *d.failure;
  const std::map<std::string, std::string> extras = extras_;
  const std::string root = root_;
  std::vector<std::string> added;
  try {
    added = readFile(d.file);
    validate(classes);
    const ClassDef* def = classes.find(className);
    if (def && !def->symbol.empty() ? !find(def->symbol) : !symbolOfClass(className)) {
      throw LoadError(d.file, "/symbols",
                      "no symbol for the class \"" + className + "\"" +
                          (def && !def->symbol.empty() ? " (\"" + def->symbol + "\")" : ""));
    }
  } catch (const LoadError& e) {
    for (const std::string& name : added) symbols_.erase(name);
    extras_ = extras;
    root_ = root;
    d.failure = std::make_unique<LoadError>(e);
    throw;
  }
  // Ready while checked: the check may create the class.
  d.ready = true;
  try {
    if (check) check();
  } catch (const LoadError& e) {
    d.ready = false;
    d.failure = std::make_unique<LoadError>(e);
    throw;
  }
}

const Symbol* Library::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

// A symbol with the class's own name comes first, unless it is bound to a different class.
// Otherwise the first symbol in name order that is bound to the class is taken, and null is
// returned if there is none.
const Symbol* Library::symbolOfClass(const std::string& className) const {
  if (const Symbol* s = find(className)) {
    if (s->className.empty() || s->className == className) return s;
  }
  for (auto& [name, s] : symbols_) {
    if (s->className == className) return s.get();
  }
  return nullptr;
}

// The result is JSON text as document() stored it, so a string still has its quotes; an unknown
// key gives an empty string.
std::string Library::extra(const std::string& key) const {
  auto it = extras_.find(key);
  return it == extras_.end() ? "" : it->second;
}

void Library::validate(const ClassRegistry& classes) const {
  if (!root_.empty() && !find(root_))
    throw LoadError("", "/root", "unknown symbol \"" + root_ + "\"");
  for (auto& [name, s] : symbols_) {
    for (auto& pl : s->children) {
      if (pl.isText) continue;
      if (!find(pl.symbol)) {
        throw LoadError(s->file, pl.where + "/symbol", "unknown symbol \"" + pl.symbol + "\"");
      }
    }
    if (s->className.empty()) continue;
    if (!allowClasses)
      throw LoadError(s->file, s->where + "/class", "this artwork may not bind code");
    const ClassDef* def = classes.find(s->className);
    if (!def)
      throw LoadError(s->file, s->where + "/class", "unknown class \"" + s->className + "\"");
  }
  checkExpansion();
  if (allowClasses) checkClasses(classes);
  for (auto& [className, d] : deferred_) {
    if (d.missing) throw LoadError(d.file, "", "is missing (the artwork of \"" + className + "\")");
  }
}

void Library::checkExpansion() const {
  // Depth-first over the symbols a clip creates (its children's symbols), without recursion:
  // a chain of symbols may be far longer than the stack is deep. A symbol met again while it
  // is still open contains itself.
  enum class State { New, Open, Done };
  struct Info {
    State state = State::New;
    std::size_t clips = 1;  // the clip itself and every clip it may create
    int depth = 1;          // levels of clips, its own included
  };
  std::unordered_map<const Symbol*, Info> info;
  info.reserve(symbols_.size());
  struct Step {
    const Symbol* sym;
    std::size_t next;  // index of the next child to visit
  };
  std::vector<Step> path;
  auto open = [&](const Symbol* s) {
    info[s].state = State::Open;
    path.push_back({s, 0});
  };
  for (auto& [name, top] : symbols_) {
    // A symbol already reached through an earlier one is done, so each symbol is worked out once
    // however many places use it.
    if (info[top.get()].state != State::New) continue;
    open(top.get());
    while (!path.empty()) {
      Step& step = path.back();
      const Symbol& s = *step.sym;
      if (step.next < s.children.size()) {
        // The index is advanced before the child is opened, so that the walk resumes at the next
        // child when it returns to this step.
        const Placement& pl = s.children[step.next++];
        const Symbol* c = pl.isText ? nullptr : find(pl.symbol);
        if (!c) continue;
        State state = info[c].state;
        if (state == State::Open) {
          // Lists the open path from the first meeting of the symbol on: with a > b open and b
          // holding a, the message reads "a > b > a".
          std::string chain;
          auto from =
              std::find_if(path.begin(), path.end(), [c](const Step& p) { return p.sym == c; });
          for (auto it = from; it != path.end(); ++it) chain += it->sym->name + " > ";
          throw LoadError(s.file, pl.where + "/symbol",
                          "symbol \"" + c->name + "\" contains itself (" + chain + c->name + ")");
        }
        // open() appends to `path`, which may move its elements and leave `step` dangling, so the
        // loop must start afresh right after it.
        if (state == State::New) open(c);
        continue;
      }
      // Reached when all children are done, so their totals are final. Every placement counts,
      // whatever its frames: three placements of a symbol that makes 4 clips give 1 + 3 * 4 = 13.
      // A text field counts as one clip and adds no depth.
      Info& mine = info[&s];
      for (auto& pl : s.children) {
        const Symbol* c = pl.isText ? nullptr : find(pl.symbol);
        const Info* ci = c ? &info[c] : nullptr;
        mine.clips += ci ? ci->clips : 1;
        if (ci) mine.depth = std::max(mine.depth, ci->depth + 1);
        // Tested after each addition, not at the end. Each finished symbol is within the limit, so
        // the sum never gets far beyond it, even where every symbol doubles the one below.
        if (mine.clips > kMaxClips) {
          throw LoadError(s.file, s.where,
                          "symbol \"" + s.name + "\" expands to more than " +
                              std::to_string(kMaxClips) + " clips");
        }
      }
      // A symbol without child symbols has depth 1, and each level around it adds one.
      if (mine.depth > kMaxNesting) {
        throw LoadError(s.file, s.where,
                        "symbol \"" + s.name + "\" nests clips deeper than " +
                            std::to_string(kMaxNesting) + " levels");
      }
      mine.state = State::Done;
      path.pop_back();
    }
  }
}

void Library::checkClasses(const ClassRegistry& classes) const {
  // The classes bound to each symbol by the symbol's name: a class given to symbols of
  // another name.
  std::unordered_map<std::string_view, std::vector<const ClassDef*>> byBinding;
  for (auto& [cname, def] : classes.all()) {
    if (def.symbol.empty()) continue;
    if (!find(def.symbol)) {
      if (waiting()) continue;  // it may be in artwork not read yet
      throw LoadError(
          "", "", "class \"" + cname + "\" is bound to the unknown symbol \"" + def.symbol + "\"");
    }
    byBinding[def.symbol].push_back(&def);
  }
  // Every script of a class must land on a frame of each symbol bound to it: the symbol's own
  // class (or the class of its name) and the classes bound to it by name.
  for (auto& [name, s] : symbols_) {
    std::vector<const ClassDef*> bound;
    if (const ClassDef* own = classes.find(s->className.empty() ? s->name : s->className))
      bound.push_back(own);
    if (auto it = byBinding.find(name); it != byBinding.end())
      bound.insert(bound.end(), it->second.begin(), it->second.end());
    for (const ClassDef* def : bound) {
      std::map<int, std::string> taken;  // frame -> the key whose script is on it
      for (auto& [key, fn] : def->scripts) {
        int f = key.label.empty() ? key.number : s->frameOf(key.label);
        if (f < 1 || f > s->frames) {
          throw LoadError(s->file, s->where,
                          "class \"" + def->name + "\" has a script on frame " + key.text() +
                              ", which symbol \"" + name + "\" does not have");
        }
        if (auto [at, fresh] = taken.emplace(f, key.text()); !fresh) {
          throw LoadError(s->file, s->where,
                          "class \"" + def->name + "\" has two scripts on frame " +
                              std::to_string(f) + " of symbol \"" + name + "\" (" + at->second +
                              " and " + key.text() + ")");
        }
      }
    }
  }
}

}  // namespace rt
