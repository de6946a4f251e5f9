// The stored form of the states that features keep: each kind is written to bytes and read back, so that the world
// outlives the sandbox. A plain struct needs nothing: its fields are found as those of an aggregate, and each is
// written by its type. A kind that is no aggregate lists its fields, and one that holds only what the running server
// needs (hooks, the world's objects) says that it is not kept:
//
//   void Keep(auto& keep) { keep(level_, slots_); }
//   static constexpr bool kKept = false;
//
// A field of a type that has no stored form fails to compile, so that no new kind is forgotten.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <functional>

#include "base/value.h"
#include "protocolcommon/attr_set.h"

namespace tavo::sandbox {

// Only named here, which is enough for pointers; what needs the whole class goes through RoleIdOf
// and the RoleFinder.
class Role;

// Whether a kind stays out of the stored world.
template <class T>
    struct Unkept : std::bool_constant < requires {
  // Holds only where T has a kKept that is false. A type without that member fails the
  // requirement, which makes it a kept one.
  requires !T::kKept;
} > {};
// A state held by unique_ptr follows the type that it points to.
template <class T>
struct Unkept<std::unique_ptr<T>> : Unkept<T> {};

// Finds a role by its id as a stored state is read; a role that is gone is null.
using RoleFinder = Role* (*)(const void* context, uint32_t role_id);

namespace keep_detail {

// Stands in for a field of whatever type while FieldCount probes an aggregate. The conversion
// needs no body, because it is named only inside a requires expression and never run.
struct Any {
  template <class U>
  operator U() const;
};

// Counts the initialisers that T takes by trying one more Any at a time. For a struct of two ints,
// one and two of them compile and three do not, so the answer is 2.
template <class T, class... Fields>
consteval int FieldCount() {
  if constexpr (requires { T{Fields{}..., Any{}}; }) {
    return FieldCount<T, Fields..., Any>();
  } else {
    return sizeof...(Fields);
  }
}

// A message's first initialiser is its empty base.
template <class T>
consteval int AggregateFields() {
  // A message with two fields of its own takes three initialisers and answers 2, the number of
  // names that a structured binding of it needs.
  return FieldCount<T>() - (requires { typename T::Message; } ? 1 : 0);
}

// The general case is false and the specialisation below matches a variant of any alternatives, so
// Transfer can tell one without knowing what it holds.
template <class T>
inline constexpr bool kIsVariant = false;
template <class... T>
inline constexpr bool kIsVariant<std::variant<T...>> = true;

template <class T>
inline constexpr bool kIsFunction = false;
// T is the whole signature here, such as void(Role&), so this one form matches a std::function of
// any signature.
template <class T>
inline constexpr bool kIsFunction<std::function<T>> = true;

// Vectors and deques fit. So does std::string, which is why Transfer asks for a string before it
// asks for a sequence.
template <class T>
concept Sequence = requires(T list) {
  typename T::value_type;
  list.push_back(std::declval<typename T::value_type>());
  list.clear();
};

// Maps and sets, ordered or not. Transfer tells the two apart by mapped_type, which only the maps
// have.
template <class T>
concept Associative = requires(T table) {
  typename T::key_type;
  table.insert(std::declval<typename T::value_type>());
  table.clear();
};

// Asks with an int in the keeper's place, which suits Keep(auto&). Keep must be declared void:
// with a deduced return type the compiler would have to build its body for an int, and that would
// not compile.
template <class T>
concept HasKeep = requires(T& kind, int& keep) {
  kind.Keep(keep);
};

}  // namespace keep_detail

// What the two directions share: taking fields apart by their types. After a failure reads give defaults.
template <class Self>
class KeepBase {
 public:
  // The comma fold goes from left to right, so the order of the arguments is the order of the
  // bytes. No names are stored: changing that order changes the format.
  template <class... Field>
  void operator()(Field&... fields) {
    (Transfer(fields), ...);
  }

  // Keeps the first reason, since later failures mostly follow from it. The pointer is stored as
  // given, so a reason has to outlive the keeper, as a string literal does.
  void Fail(const char* reason) {
    if (!error_) error_ = reason;
  }
  bool Ok() const { return error_ == nullptr; }
  const char* Error() const { return error_; }

  // The format is written down once, in this function, for both directions. A branch that moves
  // bytes for the writer has to move the same bytes, in the same order, for the reader.
  template <class T>
  void Transfer(T& field);

 private:
  // The derived keeper, whose Number, Text and Count are thus chosen at compile time without
  // virtual calls.
  Self& self() { return static_cast<Self&>(*this); }
  template <class T>
  void Aggregate(T& field);
  template <class T, size_t... I>
  void Variant(T& field, std::index_sequence<I...>);
  void KeepValue(Value& value);

  const char* error_ = nullptr;
};

// Appends to `bytes` as Transfer walks a state. Numbers go in as they lie in memory, so stored
// bytes depend on the byte order and the type widths of the machine that wrote them.
class KeepWriter : public KeepBase<KeepWriter> {
 public:
  static constexpr bool kReading = false;

  void Number(const void* value, size_t size) { bytes.append(static_cast<const char*>(value), size); }
  // The length goes first and no terminator follows: "abc" takes 8 + 3 = 11 bytes where size_t has
  // 8.
  void Text(std::string& text) {
    Count(text.size());
    bytes += text;
  }
  void Count(size_t& count) { Number(&count, sizeof count); }
  // For a temporary such as text.size(), which cannot bind to the overload above. Inside, `count`
  // has a name and is an lvalue, so the call goes to that overload and not back to this one.
  void Count(size_t&& count) { Count(count); }
  uint32_t RoleId(const Role* role);

  std::string bytes;
};

// Walks through the bytes from the front, with rest_ as what is still unread. It holds only a
// view, so the bytes must outlive the reader.
class KeepReader : public KeepBase<KeepReader> {
 public:
  static constexpr bool kReading = true;

  KeepReader(std::string_view bytes, RoleFinder find_role, const void* context)
      : rest_(bytes), find_role_(find_role), context_(context) {}

  void Number(void* value, size_t size) {
    if (size > rest_.size()) Fail("it ends too soon");
    // After a failure the target stays untouched and rest_ does not move, so callers can go on
    // without a check of their own until the end asks Ok().
    if (!Ok()) return;
    std::memcpy(value, rest_.data(), size);
    rest_.remove_prefix(size);
  }
  void Text(std::string& text) {
    size_t size = 0;
    Count(size);
    // Count has already made sure that `size` characters are there, or has set it to 0, which
    // gives an empty text.
    text.assign(rest_.substr(0, size));
    rest_.remove_prefix(text.size());
  }
  // Each element takes a byte at least, so a false count is found before it costs memory.
  void Count(size_t& count) {
    Number(&count, sizeof count);
    // A count equal to the rest still passes: with 3 bytes left, 3 is accepted and 4 fails.
    if (count > rest_.size()) Fail("a count is larger than what follows");
    // A zero count makes the loops and texts that depend on it do nothing after a failure.
    if (!Ok()) count = 0;
  }
  // Id 0 stands for no role and gives null, as does a reader that was given no finder.
  Role* FindRole(uint32_t role_id) { return role_id && find_role_ ? find_role_(context_, role_id) : nullptr; }
  // Bytes left over mean that the stored kind had more in it than the present one; ReadKept
  // refuses them.
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
  RoleFinder find_role_;
  const void* context_;
};

uint32_t RoleIdOf(const Role* role);
// Outside the class because RoleIdOf is declared only now, and inline so that several sources can
// include this header.
inline uint32_t KeepWriter::RoleId(const Role* role) { return RoleIdOf(role); }

// The first branch that fits a type wins, so their order is a rule. bool comes before the other
// numbers and std::string before the sequences; a type's own Keep comes before the containers and
// aggregates. std::array is an aggregate too, so the tuple branch has to stand before the
// aggregate one.
template <class Self>
template <class T>
void KeepBase<Self>::Transfer(T& field) {
  using namespace keep_detail;
  // A constant, so that each keeper compiles only its own half of a branch; the writer has no
  // FindRole and the reader no RoleId.
  constexpr bool kReading = Self::kReading;
  if constexpr (std::is_const_v<T>) {
    // The fields of a key, which a table cannot change in place; a reader builds its own.
    Transfer(const_cast<std::remove_const_t<T>&>(field));
  } else if constexpr (std::is_same_v<T, bool>) {
    // Goes through a byte, because a bool whose memory holds something other than 0 or 1 is
    // undefined behaviour; read back, any byte but 0 is true.
    uint8_t byte = field;
    self().Number(&byte, 1);
    if constexpr (kReading) field = byte != 0;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // Takes the width of the type itself, so turning an int field into an int64_t makes older
    // bytes unreadable as that kind.
    self().Number(&field, sizeof field);
  } else if constexpr (std::is_same_v<T, std::string>) {
    self().Text(field);
  } else if constexpr (std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Role>) {
    // A role by its id, found again as it is read.
    uint32_t id = 0;
    // When reading, id starts at 0, so a failed read ends as a null role.
    if constexpr (!kReading) id = self().RoleId(field);
    self().Number(&id, sizeof id);
    if constexpr (kReading) field = self().FindRole(id);
  } else if constexpr (kIsFunction<T>) {
    // The condition depends on T, so it fires only when a kind really brings a hook into this
    // branch.
    static_assert(!kIsFunction<T>, "a hook is no state: the kind that holds one lists what it keeps in Keep(auto&)");
  } else if constexpr (HasKeep<T>) {
    // The type gets the keeper itself and calls it with its fields, which leads back to Transfer
    // for each of them.
    field.Keep(self());
  } else if constexpr (std::is_same_v<T, Value>) {
    KeepValue(field);
  } else if constexpr (std::is_same_v<T, AttrSet>) {
    size_t count = field.size();
    self().Count(count);
    if constexpr (kReading) {
      // Emptied first, or an attribute that the state held before and the bytes do not name would
      // survive the read.
      field = {};
      for (size_t i = 0; i < count && Ok(); ++i) {
        AttrEntry entry;
        (*this)(entry.index, entry.value);
        field.Set(entry.index, entry.value);
      }
    } else {
      // A copy of the entry, since the keeper takes its fields by a reference that it may write
      // to.
      for (AttrEntry entry : field) (*this)(entry.index, entry.value);
    }
  } else if constexpr (requires {
                         typename T::value_type;
                         field.has_value();
                         field.emplace();
                       }) {  // optional
    // One byte tells whether a value follows, so an empty optional costs a single byte.
    bool present = field.has_value();
    Transfer(present);
    if constexpr (kReading) {
      field.reset();
      // emplace makes a default value in place, which Transfer then fills.
      if (present) Transfer(field.emplace());
    } else if (present) {
      Transfer(*field);
    }
  } else if constexpr (requires {
                         typename T::element_type;
                         field.get();
                       }) {  // shared_ptr, unique_ptr
    using Pointee = std::remove_const_t<typename T::element_type>;
    // A presence byte again, then the object itself rather than its address. Two shared_ptrs to
    // one object write it twice and come back with an object each.
    bool present = field != nullptr;
    Transfer(present);
    if constexpr (kReading) {
      field.reset();
      if (present) {
        // Made without const so that it can be filled, and as a unique_ptr because both kinds of
        // smart pointer accept one. The pointee needs a default constructor.
        auto made = std::make_unique<Pointee>();
        Transfer(*made);
        field = std::move(made);
      }
    } else if (present) {
      Transfer(const_cast<Pointee&>(*field));
    }
  } else if constexpr (std::is_array_v<T>) {
    // The length belongs to the type, so no count is stored; a different length is a different
    // format.
    for (auto& element : field) Transfer(element);
  } else if constexpr (requires { std::tuple_size<T>::value; }) {  // array, pair, tuple
    // The number of parts is fixed by the type and not stored. The entries of a map come this way
    // too when written: a pair, key first.
    std::apply([this](auto&... parts) { (Transfer(parts), ...); }, field);
  } else if constexpr (kIsVariant<T>) {
    Variant(field, std::make_index_sequence<std::variant_size_v<T>>());
  } else if constexpr (Associative<T>) {
    size_t count = field.size();
    self().Count(count);
    if constexpr (kReading) {
      field.clear();
      for (size_t i = 0; i < count && Ok(); ++i) {
        // Key and value are read into loose variables and then moved in, because the key of an
        // entry already in the table is const. The order matches the pair that the writer takes
        // apart.
        std::remove_const_t<typename T::key_type> key{};
        Transfer(key);
        if constexpr (requires { typename T::mapped_type; }) {
          typename T::mapped_type value{};
          Transfer(value);
          field.emplace(std::move(key), std::move(value));
        } else {
          // A set has keys alone, so nothing more is read for an element.
          field.insert(std::move(key));
        }
      }
    } else {
      // The elements of a set and the keys of a map are const here and pass through the const
      // branch, which the writer uses for reading only.
      for (auto& entry : field) Transfer(entry);
    }
  } else if constexpr (Sequence<T>) {
    // The count comes first, then the elements in their order.
    size_t count = field.size();
    self().Count(count);
    if constexpr (kReading) {
      field.clear();
      for (size_t i = 0; i < count && Ok(); ++i) {
        // Starts from a default element, so the element type needs a default constructor.
        typename T::value_type element{};
        Transfer(element);
        field.push_back(std::move(element));
      }
    } else {
      // By copy, so that a vector<bool>, whose elements cannot be referred to, gives a plain bool
      // that Transfer can take.
      for (typename T::value_type element : field) Transfer(element);
    }
  } else if constexpr (std::is_aggregate_v<T>) {
    Aggregate(field);
  } else {
    // Cannot hold here, since a type with Keep took its branch above. Written with T so that it
    // fires only for a type that reaches this point.
    static_assert(HasKeep<T>,
                  "a kept state needs a stored form: Keep(auto&) for what is no aggregate, or kKept = false");
  }
}

// Stores a type byte and then what that type holds. Arrays and objects hold further values, so
// this calls itself through Transfer as deep as the value goes.
template <class Self>
void KeepBase<Self>::KeepValue(Value& value) {
  // When reading, this is the type of the old value until Number replaces it; the switch then
  // follows the stored type.
  auto type = static_cast<uint8_t>(value.type());
  self().Number(&type, 1);
  switch (static_cast<Value::Type>(type)) {
    case Value::Type::Null:
      if constexpr (Self::kReading) value = Value();
      return;
    case Value::Type::Bool: {
      // Taken from the old value in both directions; the reader overwrites it with the stored one
      // before it builds the new value. The cases below work the same way.
      bool flag = value.AsBool();
      Transfer(flag);
      if constexpr (Self::kReading) value = Value(flag);
      return;
    }
    case Value::Type::Integer: {
      int64_t number = value.AsInt64();
      Transfer(number);
      if constexpr (Self::kReading) value = Value(number);
      return;
    }
    case Value::Type::Real: {
      double number = value.AsDouble();
      Transfer(number);
      if constexpr (Self::kReading) value = Value(number);
      return;
    }
    case Value::Type::String: {
      std::string text = value.AsString();
      Transfer(text);
      if constexpr (Self::kReading) value = Value(std::move(text));
      return;
    }
    case Value::Type::Array:
    case Value::Type::Object: break;
    // Reached by a type byte that names none of the cases, as damaged bytes may hold.
    default: return Fail("a value of no such type");
  }
  // Both lists are stored for an array and for an object alike, so the reader can take them
  // without asking which it is.
  std::vector<Value> items = value.Items();
  std::vector<std::pair<std::string, Value>> members;
  for (const auto& member : value.Members()) members.emplace_back(member.key, member.value);
  (*this)(items, members);
  if constexpr (Self::kReading) {
    // Starts from an empty value of the stored type, so nothing of the old contents is mixed in.
    value = static_cast<Value::Type>(type) == Value::Type::Array ? Value::Array() : Value::Object();
    for (Value& item : items) value.Push(std::move(item));
    for (auto& [key, member] : members) value.Set(key, std::move(member));
  }
}

template <class Self>
template <class T, size_t... I>
void KeepBase<Self>::Variant(T& field, std::index_sequence<I...>) {
  size_t index = field.index();
  // Number and not Count, because an index says nothing about how many bytes follow: alternative 2
  // with a one-byte bool at the very end would fail Count's check, 2 being more than 1.
  self().Number(&index, sizeof index);
  // Also stops a variant left without a value by an exception, whose index is the largest size_t.
  if (index >= sizeof...(I)) return Fail("a variant of no such alternative");
  // std::get needs its index at compile time, so this is built once for each alternative and does
  // something only for the one that `index` names.
  const auto one = [&]<size_t N>() {
    if (index != N) return;
    // Makes that alternative the active one first; std::get throws for any other.
    if constexpr (Self::kReading) field.template emplace<N>();
    Transfer(std::get<N>(field));
  };
  (one.template operator()<I>(), ...);
}

// One branch a number of fields: a structured binding names them all.
#define TAVO_KEEP_FIELDS(N, ...)                                     \
  if constexpr (kFields == N) {                                      \
    auto& [__VA_ARGS__] = field;                                     \
    [this](auto&... parts) { (Transfer(parts), ...); }(__VA_ARGS__); \
  }

// Takes an aggregate apart in the order of its declaration. RedPackets counts 2 fields, so the
// branch for 2 stores done and then tq_done, 8 bytes where an int has 4. Swapping two fields of
// the same type still reads without an error but exchanges their values, since only the order
// tells them apart.
template <class Self>
template <class T>
void KeepBase<Self>::Aggregate(T& field) {
  constexpr int kFields = keep_detail::AggregateFields<T>();
  // Without this a larger struct would match no branch below and be stored as nothing, with no
  // error.
  static_assert(kFields <= 64, "an aggregate of more than 64 fields needs Keep(auto&)");
  // A structured binding cannot name zero fields, and an empty struct has nothing to store.
  if constexpr (kFields == 0) return;
  // clang-format off
  TAVO_KEEP_FIELDS(1, a1)
  TAVO_KEEP_FIELDS(2, a1, a2)
  TAVO_KEEP_FIELDS(3, a1, a2, a3)
  TAVO_KEEP_FIELDS(4, a1, a2, a3, a4)
  TAVO_KEEP_FIELDS(5, a1, a2, a3, a4, a5)
  TAVO_KEEP_FIELDS(6, a1, a2, a3, a4, a5, a6)
  TAVO_KEEP_FIELDS(7, a1, a2, a3, a4, a5, a6, a7)
  TAVO_KEEP_FIELDS(8, a1, a2, a3, a4, a5, a6, a7, a8)
  TAVO_KEEP_FIELDS(9, a1, a2, a3, a4, a5, a6, a7, a8, a9)
  TAVO_KEEP_FIELDS(10, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)
  TAVO_KEEP_FIELDS(11, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11)
  TAVO_KEEP_FIELDS(12, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12)
  TAVO_KEEP_FIELDS(13, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13)
  TAVO_KEEP_FIELDS(14, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14)
  TAVO_KEEP_FIELDS(15, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15)
  TAVO_KEEP_FIELDS(16, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16)
  TAVO_KEEP_FIELDS(17, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17)
  TAVO_KEEP_FIELDS(18, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18)
  TAVO_KEEP_FIELDS(19, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19)
  TAVO_KEEP_FIELDS(20, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20)
  TAVO_KEEP_FIELDS(21, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21)
  TAVO_KEEP_FIELDS(22, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22)
  TAVO_KEEP_FIELDS(23, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23)
  TAVO_KEEP_FIELDS(24, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24)
  TAVO_KEEP_FIELDS(25, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25)
  TAVO_KEEP_FIELDS(26, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26)
  TAVO_KEEP_FIELDS(27, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27)
  TAVO_KEEP_FIELDS(28, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28)
  TAVO_KEEP_FIELDS(29, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29)
  TAVO_KEEP_FIELDS(30, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30)
  TAVO_KEEP_FIELDS(31, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31)
  TAVO_KEEP_FIELDS(32, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32)
  TAVO_KEEP_FIELDS(33, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33)
  TAVO_KEEP_FIELDS(34, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34)
  TAVO_KEEP_FIELDS(35, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35)
  TAVO_KEEP_FIELDS(36, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36)
  TAVO_KEEP_FIELDS(37, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37)
  TAVO_KEEP_FIELDS(38, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38)
  TAVO_KEEP_FIELDS(39, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39)
  TAVO_KEEP_FIELDS(40, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40)
  TAVO_KEEP_FIELDS(41, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41)
  TAVO_KEEP_FIELDS(42, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42)
  TAVO_KEEP_FIELDS(43, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43)
  TAVO_KEEP_FIELDS(44, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44)
  TAVO_KEEP_FIELDS(45, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45)
  TAVO_KEEP_FIELDS(46, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46)
  TAVO_KEEP_FIELDS(47, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47)
  TAVO_KEEP_FIELDS(48, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48)
  TAVO_KEEP_FIELDS(49, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49)
  TAVO_KEEP_FIELDS(50, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50)
  TAVO_KEEP_FIELDS(51, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51)
  TAVO_KEEP_FIELDS(52, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52)
  TAVO_KEEP_FIELDS(53, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53)
  TAVO_KEEP_FIELDS(54, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54)
  TAVO_KEEP_FIELDS(55, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55)
  TAVO_KEEP_FIELDS(56, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56)
  TAVO_KEEP_FIELDS(57, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57)
  TAVO_KEEP_FIELDS(58, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58)
  TAVO_KEEP_FIELDS(59, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59)
  TAVO_KEEP_FIELDS(60, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59, a60)
  TAVO_KEEP_FIELDS(61, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59, a60, a61)
  TAVO_KEEP_FIELDS(62, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62)
  TAVO_KEEP_FIELDS(63, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63)
  TAVO_KEEP_FIELDS(64, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64)
  // clang-format on
}

#undef TAVO_KEEP_FIELDS

// The bytes of a state, and a state from its bytes: false, with the state as it was where it can be copied, for bytes
// that do not read as the kind, as after a change to its fields.
template <class T>
std::string KeepBytes(const T& state) {
  KeepWriter writer;
  // Transfer takes a mutable reference for the sake of the reader. A Keep of a type's own must
  // therefore leave its fields unchanged when it is given a writer.
  writer.Transfer(const_cast<T&>(state));
  // The move is spelled out because a member of a local object is otherwise copied on return.
  return std::move(writer.bytes);
}

template <class T>
bool ReadKept(T& state, std::string_view bytes, RoleFinder find_role = nullptr, const void* context = nullptr) {
  KeepReader reader(bytes, find_role, context);
  if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
    // Into a copy, so that bytes which do not read leave the state as it was.
    T read = state;
    // Starting from the present state matters for a kind with its own Keep: fields that it does
    // not list hold their present values.
    reader.Transfer(read);
    // Both tests are needed. A struct grown from two ints to three finds 8 bytes and fails on the
    // third; one cut from three to two reads without an error but leaves 4 of 12 bytes over.
    if (!reader.Ok() || !reader.AtEnd()) return false;
    state = std::move(read);
    return true;
  } else {
    // Filled in place because it cannot be copied, so after false the state may be partly
    // overwritten.
    reader.Transfer(state);
    return reader.Ok() && reader.AtEnd();
  }
}

}  // namespace tavo::sandbox
