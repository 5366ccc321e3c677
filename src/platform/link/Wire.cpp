#include "platform/link/Wire.h"

#include <msgpack.hpp>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>

namespace linklib::wire {

namespace {

// Deeper nesting than any game message needs; bounds the recursion of the value mapping.
constexpr size_t kMaxDepth = 32;
// What a frame may cost decoded: the larger of a floor, under which any frame is fine, and a multiple of its
// size. A value slot takes sizeof(Value) whatever it holds, so a long frame of nils or of forged counts would
// otherwise cost tens of times its size. An array of integers only is kept compact at eight bytes a number.
constexpr size_t kCostFloor = 64 * 1024;
constexpr size_t kMaxCostPerByte = 48;
// The most elements reserved ahead of reading them. A count is never taken beyond the bytes left, but every
// level of a nest of forged counts could still each reserve for the whole frame; larger arrays grow as read.
// An array of values that fits under the floor is reserved whole, so that its growth never takes it over.
constexpr size_t kMaxReserve = kCostFloor / sizeof(Value);
// The most fields a message has (a Response), which the top array holds without being charged for them.
constexpr size_t kMaxFields = 5;

// Grows `out` in large steps and trims it once at the end: the packer writes a few bytes at a time.
class ByteSink {
  public:
    explicit ByteSink(Bytes& out) : out_(out), used_(out.size()) {}
    ~ByteSink() { out_.resize(used_); }
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    // Inlined into the packer, so that its fixed-size headers become plain stores instead of memmove calls.
    [[gnu::always_inline]] void write(const char* data, size_t size) {
        if (size == 0) return;  // an empty string or byte array may come with a null pointer
        if (used_ + size > out_.size()) Grow(size);
        std::memcpy(out_.data() + used_, data, size);
        used_ += size;
    }

  private:
    // Takes the whole capacity the buffer already has before asking for more, so a reused buffer grows once.
    [[gnu::noinline]] void Grow(size_t size) {
        out_.resize(std::max({out_.capacity(), out_.size() * 2, used_ + size + 256}));
    }

    Bytes& out_;
    size_t used_;
};

using Packer = msgpack::packer<ByteSink>;

void PackValue(Packer& pk, const Value& v) {
    switch (v.Type()) {
        case ValueType::Nil:
            pk.pack_nil();
            break;
        case ValueType::Bool:
            *v.IfBool() ? pk.pack_true() : pk.pack_false();
            break;
        case ValueType::Int:
            pk.pack_int64(*v.IfInt());
            break;
        case ValueType::UInt:
            pk.pack_uint64(*v.IfUInt());
            break;
        // msgpack-cxx packs a float with a whole value (0.0, 1.0) as an integer, which a reader of a float
        // then refuses; a float is written as the float it is.
        case ValueType::Float32: {
            const auto bits = std::bit_cast<uint32_t>(*v.IfFloat32());
            const char bytes[5] = {'\xca', char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
            pk.pack_bin_body(bytes, sizeof bytes);  // appends the bytes as they are
            break;
        }
        case ValueType::Float64: {
            const auto bits = std::bit_cast<uint64_t>(*v.IfFloat64());
            char bytes[9] = {'\xcb'};
            for (int i = 0; i < 8; ++i) bytes[1 + i] = char(bits >> (56 - 8 * i));
            pk.pack_bin_body(bytes, sizeof bytes);
            break;
        }
        case ValueType::String: {
            const std::string_view s = *v.IfString();
            pk.pack_str(static_cast<uint32_t>(s.size()));
            pk.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
            break;
        }
        case ValueType::Bytes: {
            const Bytes& b = *v.IfBytes();
            pk.pack_bin(static_cast<uint32_t>(b.size()));
            pk.pack_bin_body(reinterpret_cast<const char*>(b.data()), static_cast<uint32_t>(b.size()));
            break;
        }
        case ValueType::Array:
            pk.pack_array(static_cast<uint32_t>(v.ArraySize()));
            if (const auto* ints = v.IfIntArray()) {
                for (int64_t i : *ints) pk.pack_int64(i);
            } else if (const auto* uints = v.IfUIntArray()) {
                for (uint64_t u : *uints) pk.pack_uint64(u);
            } else {
                for (const Value& item : *v.IfArray()) PackValue(pk, item);
            }
            break;
        case ValueType::Map:
            pk.pack_map(static_cast<uint32_t>(v.IfMap()->size()));
            for (const auto& [key, item] : *v.IfMap()) {
                PackValue(pk, key);
                PackValue(pk, item);
            }
            break;
    }
}

void PackBytes(Packer& pk, const Bytes& b) {
    pk.pack_bin(static_cast<uint32_t>(b.size()));
    pk.pack_bin_body(reinterpret_cast<const char*>(b.data()), static_cast<uint32_t>(b.size()));
}

void PackParams(Packer& pk, const Params& params) {
    pk.pack_map(static_cast<uint32_t>(params.Size()));
    for (const auto& [key, value] : params.Entries()) {
        pk.pack_uint8(key);
        PackValue(pk, value);
    }
}

// The most a vector of `count` elements of `size` bytes holds at once when it starts at `reserved` and grows
// by doubling (the standard library's growth): at its last growth the old buffer and the new one are both
// alive. This is what the decoder charges, so that a long array costs what it really takes.
uint64_t PeakBytes(uint64_t count, uint64_t reserved, size_t size) {
    if (count <= reserved) return count * size;
    uint64_t capacity = std::max<uint64_t>(reserved, 1);
    uint64_t before = 0;
    while (capacity < count) {
        before = capacity;
        capacity *= 2;
    }
    return (capacity + before) * size;
}

// Builds a string, bytes, array or map value in its slot, sparing the move-assignment through a temporary.
template <class Owned>
void Place(Value& slot, Owned&& contents) noexcept {
    static_assert(std::is_nothrow_constructible_v<Value, Owned&&>);
    slot.~Value();
    new (&slot) Value(std::forward<Owned>(contents));
}

// The elements of a body's top array: a message's few fields in place, a longer array (which no kind has, so
// it is refused once read whole) apart.
struct Fields {
    std::array<Value, kMaxFields> few;
    ValueArray many;
    size_t count = 0;
    bool isArray = false;

    Value* Data() { return count <= kMaxFields ? few.data() : many.data(); }
};

// Reads a body straight into Values, one pass over the bytes with no parser object tree or callback stack
// in between. Refuses what the wire does not allow: extension types, map keys that are neither strings nor
// integers, nesting deeper than kMaxDepth. Counts are never trusted beyond what the bytes left could hold.
class BodyReader {
  public:
    BodyReader(const uint8_t* data, size_t size, std::string& why)
        : start_(data),
          p_(data),
          end_(data + size),
          budget_(std::max<uint64_t>(kCostFloor, uint64_t{size} * kMaxCostPerByte)),
          why_(why) {}

    size_t Offset() const { return static_cast<size_t>(p_ - start_); }
    // The map found directly inside the top array (a message's params), with the index it had there.
    std::vector<Params::Entry>& ParamsEntries() { return params_; }
    size_t ParamsIndex() const { return paramsIndex_; }

    // The root value. The elements of a top-level array go to `fields`, a map among them to the params
    // entries (leaving a nil); any other root goes to `other`.
    bool ReadRoot(Fields& fields, Value& other) {
        if (p_ < end_ && IsArrayHead(*p_)) {
            uint32_t count = 0;
            if (!ReadCount(0xdc, count)) return false;
            if (count > Left()) return Short();
            fields.isArray = true;
            fields.count = count;
            if (count <= kMaxFields) {
                for (uint32_t i = 0; i < count; ++i)
                    if (!ReadField(fields.few[i], i)) return false;
                return true;
            }
            // A message's own fields come uncharged; a count beyond any message's would otherwise be read
            // in full before the element check refuses it.
            const size_t reserved = std::min({size_t{count}, Left(), kMaxReserve});
            if (!Spend(PeakBytes(count, reserved, sizeof(Value)) - kMaxFields * sizeof(Value))) return false;
            fields.many.reserve(reserved);
            for (uint32_t i = 0; i < count; ++i)
                if (!ReadField(fields.many.emplace_back(), i)) return false;
            return true;
        }
        return Read(other, 0);
    }

  private:
    static constexpr size_t kNoParams = SIZE_MAX;
    // A string this short is kept inside its slot; a longer one costs its bytes and a terminator on top.
    static constexpr size_t kShortString = Value::kInlineText;

    static bool IsArrayHead(uint8_t b) { return (b & 0xf0) == 0x90 || b == 0xdc || b == 0xdd; }
    // Fixints of either sign, then uint8-64 and int8-64.
    static bool IsIntegerHead(uint8_t b) { return b < 0x80 || b >= 0xe0 || (b >= 0xcc && b <= 0xd3); }
    static bool IsMapHead(uint8_t b) { return (b & 0xf0) == 0x80 || b == 0xde || b == 0xdf; }

    size_t Left() const { return static_cast<size_t>(end_ - p_); }

    bool Fail(std::string reason) {
        if (why_.empty()) why_ = std::move(reason);
        return false;
    }
    bool Short() { return Fail("body is not one MessagePack value (it is cut short)"); }

    // Charged before anything is allocated for it: the slots of every array and map below the top array
    // (whose elements are the message's own fields), and the bytes of strings and byte arrays kept apart
    // from their slot.
    bool Spend(uint64_t bytes) {
        if (bytes > budget_)
            return Fail(
                fmt::format("the frame's values would take more than {} bytes and {} times its {} bytes",
                            kCostFloor, kMaxCostPerByte, end_ - start_));
        budget_ -= bytes;
        return true;
    }

    template <class T>
    bool Big(T& out) {
        if (Left() < sizeof(T)) return Short();
        T v;
        std::memcpy(&v, p_, sizeof(T));  // one load and a byte swap rather than a loop over the bytes
        if constexpr (std::endian::native == std::endian::little && sizeof(T) > 1) v = ByteSwap(v);
        p_ += sizeof(T);
        out = v;
        return true;
    }
    template <class T>
    static T ByteSwap(T v) {
        if constexpr (sizeof(T) == 2)
            return __builtin_bswap16(v);
        else if constexpr (sizeof(T) == 4)
            return __builtin_bswap32(v);
        else
            return __builtin_bswap64(v);
    }
    template <class Wide, class Narrow>
    bool Signed(uint64_t& bits) {
        Wide u = 0;
        if (!Big(u)) return false;
        bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<Narrow>(u)));
        return true;
    }
    // A big-endian unsigned number of Wide's size, into `out`, which holds it whole: a length or a value.
    template <class Wide, class Out>
    bool Unsigned(Out& out) {
        Wide u = 0;
        if (!Big(u)) return false;
        out = u;
        return true;
    }
    // Reads the integer whose head is next (IsIntegerHead). `bits` holds an int64, or with `big` an unsigned
    // number above int64's range.
    [[gnu::always_inline]] bool ReadInteger(uint64_t& bits, bool& big) {
        const uint8_t b = *p_++;
        big = false;
        bool ok = true;
        if (b < 0x80 || b >= 0xe0) {
            bits = static_cast<uint64_t>(int64_t{static_cast<int8_t>(b)});
        } else {
            switch (b) {
                case 0xcc:
                    ok = Unsigned<uint8_t>(bits);
                    break;
                case 0xcd:
                    ok = Unsigned<uint16_t>(bits);
                    break;
                case 0xce:
                    ok = Unsigned<uint32_t>(bits);
                    break;
                case 0xcf:
                    ok = Unsigned<uint64_t>(bits);
                    big = bits > static_cast<uint64_t>(INT64_MAX);
                    break;
                case 0xd0:
                    ok = Signed<uint8_t, int8_t>(bits);
                    break;
                case 0xd1:
                    ok = Signed<uint16_t, int16_t>(bits);
                    break;
                case 0xd2:
                    ok = Signed<uint32_t, int32_t>(bits);
                    break;
                default:
                    ok = Signed<uint64_t, int64_t>(bits);
                    break;
            }
        }
        return ok;
    }
    // Reads the count of an array or map whose head byte was seen; `head16` is the kind's 16-bit form,
    // and the 32-bit form follows it.
    bool ReadCount(uint8_t head16, uint32_t& count) {
        const uint8_t b = *p_++;
        if (b == head16) return Unsigned<uint16_t>(count);
        if (b == head16 + 1) return Unsigned<uint32_t>(count);
        count = b & 0x0f;
        return true;
    }

    bool ReadField(Value& item, uint32_t index) {
        if (paramsIndex_ == kNoParams && p_ < end_ && IsMapHead(*p_)) {
            paramsIndex_ = index;
            return ReadParams();
        }
        return Read(item, 1);
    }

    bool ReadParams() {
        uint32_t count = 0;
        if (!ReadCount(0xde, count)) return false;
        if (count > Left() / 2) return Short();  // every entry takes a byte for its key and one for its value
        const size_t reserved = std::min({size_t{count}, Left() / 2, size_t{256}});
        if (!Spend(PeakBytes(count, reserved, sizeof(Params::Entry)))) return false;
        params_.reserve(reserved);
        Value key;
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t k = 0;
            if (p_ < end_ && *p_ < 0x80) {
                k = *p_++;  // the common case: a positive fixint
            } else {
                if (!Read(key, 2)) return false;
                const auto small = key.As<uint8_t>();
                if (!small) return Fail("a params key is not an integer 0-255");
                k = *small;
            }
            auto& entry = params_.emplace_back(k, Value());
            if (!Read(entry.second, 2)) return false;
        }
        return true;
    }

    // Reads an array as integers first, the compact form charged at eight bytes an element; the first
    // element of another kind turns it into an array of values (charged a slot each on top).
    bool ReadArray(Value& out, uint32_t count, size_t depth) {
        if (depth >= kMaxDepth) return Fail("values are nested too deeply");
        if (count > Left()) return Short();  // every element takes a byte at least
        std::vector<int64_t> ints;
        // An array of strings or of rows shows it at its first element: no numbers are reserved for it.
        if (count > 0 && IsIntegerHead(*p_)) {
            const size_t reserved = std::min({size_t{count}, Left(), kMaxReserve});
            if (!Spend(PeakBytes(count, reserved, sizeof(int64_t)))) return false;
            ints.reserve(reserved);
        }
        return ReadIntegers(out, count, std::move(ints), depth);
    }

    // Goes on with a compact array of `numbers` read so far: int64 until a number above int64's range
    // comes, then uint64 if none was below zero. A number that fits neither form, or an element that is
    // no integer, carries what was read into an array of values.
    template <class N>
    bool ReadIntegers(Value& out, uint32_t count, std::vector<N> numbers, size_t depth) {
        while (numbers.size() < count) {
            if (p_ >= end_) return Short();
            if (*p_ < 0x80) {  // a positive fixint fits either form
                numbers.push_back(*p_++);
                continue;
            }
            if (!IsIntegerHead(*p_)) return ReadAsValues(out, count, std::move(numbers), nullptr, depth);
            uint64_t bits = 0;
            bool big = false;
            if (!ReadInteger(bits, big)) return false;
            if constexpr (std::is_same_v<N, int64_t>) {
                if (big) {
                    const Value number(bits);
                    if (std::any_of(numbers.begin(), numbers.end(), [](int64_t i) { return i < 0; }))
                        return ReadAsValues(out, count, std::move(numbers), &number, depth);
                    const size_t reserved =
                        numbers.size() + std::min({count - numbers.size(), Left() + 1, kMaxReserve});
                    if (!Spend(PeakBytes(count, reserved, sizeof(uint64_t)))) return false;
                    std::vector<uint64_t> unsignedNumbers;
                    unsignedNumbers.reserve(reserved);
                    unsignedNumbers.assign(numbers.begin(), numbers.end());
                    unsignedNumbers.push_back(bits);
                    std::vector<int64_t>().swap(numbers);
                    return ReadIntegers(out, count, std::move(unsignedNumbers), depth);
                }
                numbers.push_back(static_cast<int64_t>(bits));
            } else {
                if (!big && static_cast<int64_t>(bits) < 0) {
                    const Value number(static_cast<int64_t>(bits));
                    return ReadAsValues(out, count, std::move(numbers), &number, depth);
                }
                numbers.push_back(bits);
            }
        }
        Place(out, std::move(numbers));
        return true;
    }

    // The rest of an array that holds more than integers: the `numbers` before, then `next` if one was
    // read, then values.
    template <class N>
    bool ReadAsValues(Value& out, uint32_t count, std::vector<N> numbers, const Value* next, size_t depth) {
        const size_t read = numbers.size() + (next ? 1 : 0);
        const size_t reserved = read + std::min({count - read, Left(), kMaxReserve});
        // The numbers read so far stay alive while they are copied over, so their charge stands.
        if (!Spend(PeakBytes(count, reserved, sizeof(Value)))) return false;
        ValueArray items;
        items.reserve(reserved);
        items.insert(items.end(), numbers.begin(), numbers.end());
        std::vector<N>().swap(numbers);
        if (next) items.push_back(*next);
        while (items.size() < count) {
            if (!Read(items.emplace_back(), depth + 1)) return false;
        }
        Place(out, std::move(items));
        return true;
    }

    bool ReadMap(Value& out, uint32_t count, size_t depth) {
        if (depth >= kMaxDepth) return Fail("values are nested too deeply");
        if (count > Left() / 2) return Short();
        const size_t reserved = std::min({size_t{count}, Left() / 2, kMaxReserve});
        if (!Spend(PeakBytes(count, reserved, sizeof(ValueMap::value_type)))) return false;
        ValueMap entries;
        entries.reserve(reserved);
        for (uint32_t i = 0; i < count; ++i) {
            auto& [key, item] = entries.emplace_back();
            if (!Read(key, depth + 1)) return false;
            const auto t = key.Type();
            if (t != ValueType::String && t != ValueType::Int && t != ValueType::UInt)
                return Fail("a map key is neither a string nor an integer");
            if (!Read(item, depth + 1)) return false;
        }
        Place(out, std::move(entries));
        return true;
    }

    bool ReadString(Value& out, uint32_t n) {
        if (Left() < n) return Short();
        const char* text = reinterpret_cast<const char*>(p_);
        if (n <= kShortString) {
            out = Value(std::string_view(text, n));
        } else {
            if (!Spend(n + 1)) return false;
            Place(out, std::string(text, n));
        }
        p_ += n;
        return true;
    }
    bool ReadBin(Value& out, uint32_t n) {
        if (Left() < n) return Short();
        if (!Spend(n)) return false;
        Place(out, Bytes(p_, p_ + n));
        p_ += n;
        return true;
    }
    // Skips over the whole extension first, so that a cut-short one reads as cut short.
    bool RefuseExt(uint32_t n) {
        if (Left() < size_t{n} + 1) return Short();
        return Fail("an extension value is not allowed");
    }

    // `depth` counts the arrays and maps around the value.
    bool Read(Value& out, size_t depth) {
        if (p_ >= end_) return Short();
        if (*p_ < 0x80 || *p_ >= 0xe0) {  // a fixint, most of what a server sends, without the call
            out = Value(int64_t{static_cast<int8_t>(*p_++)});
            return true;
        }
        if (IsIntegerHead(*p_)) {
            uint64_t bits = 0;
            bool big = false;
            if (!ReadInteger(bits, big)) return false;
            out = big ? Value(bits) : Value(static_cast<int64_t>(bits));
            return true;
        }
        const uint8_t b = *p_++;
        if (b < 0x90) return ReadMap(out, b & 0x0f, depth);
        if (b < 0xa0) return ReadArray(out, b & 0x0f, depth);
        if (b < 0xc0) return ReadString(out, b & 0x1f);
        uint32_t n = 0;
        switch (b) {
            case 0xc0:
                out = Value();
                return true;
            case 0xc2:
                out = Value(false);
                return true;
            case 0xc3:
                out = Value(true);
                return true;
            case 0xc4:
                return Unsigned<uint8_t>(n) && ReadBin(out, n);
            case 0xc5:
                return Unsigned<uint16_t>(n) && ReadBin(out, n);
            case 0xc6:
                return Unsigned<uint32_t>(n) && ReadBin(out, n);
            case 0xc7:
                return Unsigned<uint8_t>(n) && RefuseExt(n);
            case 0xc8:
                return Unsigned<uint16_t>(n) && RefuseExt(n);
            case 0xc9:
                return Unsigned<uint32_t>(n) && RefuseExt(n);
            case 0xca: {
                uint32_t bits = 0;
                if (!Big(bits)) return false;
                out = Value(std::bit_cast<float>(bits));
                return true;
            }
            case 0xcb: {
                uint64_t bits = 0;
                if (!Big(bits)) return false;
                out = Value(std::bit_cast<double>(bits));
                return true;
            }
            case 0xd4:
                return RefuseExt(1);
            case 0xd5:
                return RefuseExt(2);
            case 0xd6:
                return RefuseExt(4);
            case 0xd7:
                return RefuseExt(8);
            case 0xd8:
                return RefuseExt(16);
            case 0xd9:
                return Unsigned<uint8_t>(n) && ReadString(out, n);
            case 0xda:
                return Unsigned<uint16_t>(n) && ReadString(out, n);
            case 0xdb:
                return Unsigned<uint32_t>(n) && ReadString(out, n);
            case 0xdc:
                return Unsigned<uint16_t>(n) && ReadArray(out, n, depth);
            case 0xdd:
                return Unsigned<uint32_t>(n) && ReadArray(out, n, depth);
            case 0xde:
                return Unsigned<uint16_t>(n) && ReadMap(out, n, depth);
            case 0xdf:
                return Unsigned<uint32_t>(n) && ReadMap(out, n, depth);
            default:
                break;  // 0xc1 is never used
        }
        return Fail(fmt::format("body is not one MessagePack value (bad byte at {})", Offset() - 1));
    }

    const uint8_t* start_;
    const uint8_t* p_;
    const uint8_t* end_;
    uint64_t budget_;
    std::string& why_;
    std::vector<Params::Entry> params_;
    size_t paramsIndex_ = kNoParams;
};

bool ToParams(BodyReader& built, size_t index, Params& out, std::string& why) {
    if (built.ParamsIndex() != index) {
        why = "params is not a map";
        return false;
    }
    if (auto twice = out.Assign(std::move(built.ParamsEntries()))) {
        why = fmt::format("params key {} appears twice", *twice);
        return false;
    }
    return true;
}

bool UInt(const Value& v, uint64_t max, uint64_t& out) {
    const auto u = v.As<uint64_t>();
    if (!u || *u > max) return false;
    out = *u;
    return true;
}

bool Int(const Value& v, int64_t min, int64_t max, int64_t& out) {
    const auto i = v.As<int64_t>();
    if (!i || *i < min || *i > max) return false;
    out = *i;
    return true;
}

bool Bin(Value& v, size_t exactSize, Bytes& out) {
    Bytes* b = v.IfBytes();
    if (!b || (exactSize != 0 && b->size() != exactSize)) return false;
    out = std::move(*b);
    return true;
}

// The number of elements each kind's array holds, kind included.
size_t ArraySize(Kind kind) {
    switch (kind) {
        case Kind::Hello:
            return 3;
        case Kind::Welcome:
            return 2;
        case Kind::KeyRequest:
            return 2;
        case Kind::KeyReply:
            return 3;
        case Kind::Request:
            return 3;
        case Kind::Response:
            return 5;
        case Kind::Event:
            return 3;
        case Kind::Sealed:
            return 3;
        case Kind::Ping:
            return 2;
        case Kind::Pong:
            return 3;
        case Kind::Bye:
            return 2;
    }
    return 0;
}

bool DecodeFields(Kind kind, Value* f, size_t count, BodyReader& built, Message& m, std::string& why) {
    auto fail = [&](const char* what) {
        why = fmt::format("{}: {}", KindName(kind), what);
        return false;
    };
    uint64_t u = 0;
    switch (kind) {
        case Kind::Hello:
            if (!Int(f[1], 1, INT64_MAX, m.number)) return fail("version is not a positive integer");
            if (!f[2].TakeString(m.text)) return fail("appName is not a string");
            return true;
        case Kind::Welcome:
            if (!Int(f[1], 1, INT64_MAX, m.number)) return fail("version is not a positive integer");
            return true;
        case Kind::KeyRequest:
            if (!Bin(f[1], 32, m.first)) return fail("clientPublicKey is not 32 bytes");
            return true;
        case Kind::KeyReply:
            if (!Bin(f[1], 32, m.first)) return fail("serverPublicKey is not 32 bytes");
            // A missing or malformed signature is an authentication failure, judged by the client.
            if (count < 3 || !Bin(f[2], 0, m.second)) m.second.clear();
            return true;
        case Kind::Request:
        case Kind::Event:
            if (!UInt(f[1], 255, u)) return fail("code is not an integer 0-255");
            m.code = static_cast<uint8_t>(u);
            return ToParams(built, 2, m.params, why) || fail(std::string(why).c_str());
        case Kind::Response: {
            if (!UInt(f[1], 255, u)) return fail("opCode is not an integer 0-255");
            m.code = static_cast<uint8_t>(u);
            int64_t rc = 0;
            if (!Int(f[2], INT16_MIN, INT16_MAX, rc)) return fail("returnCode is not a 16-bit integer");
            m.returnCode = static_cast<int16_t>(rc);
            if (f[3].TakeString(m.text)) {
                m.hasText = true;
            } else if (!f[3].IsNil()) {
                return fail("debugMessage is neither a string nor nil");
            }
            return ToParams(built, 4, m.params, why) || fail(std::string(why).c_str());
        }
        case Kind::Sealed:
            if (!Bin(f[1], 24, m.first)) return fail("nonce is not 24 bytes");
            if (!Bin(f[2], 0, m.second)) return fail("box is not bytes");
            return true;
        case Kind::Ping:
            if (!UInt(f[1], UINT32_MAX, u)) return fail("clientTime is not a 32-bit unsigned integer");
            m.clientTime = static_cast<uint32_t>(u);
            return true;
        case Kind::Pong:
            if (!UInt(f[1], UINT32_MAX, u)) return fail("clientTime is not a 32-bit unsigned integer");
            m.clientTime = static_cast<uint32_t>(u);
            if (!UInt(f[2], UINT32_MAX, u)) return fail("serverTime is not a 32-bit unsigned integer");
            m.serverTime = static_cast<uint32_t>(u);
            return true;
        case Kind::Bye:
            if (!Int(f[1], INT64_MIN, INT64_MAX, m.number)) return fail("reason is not an integer");
            return true;
    }
    return fail("unknown kind");
}

}  // namespace

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Hello:
            return "Hello";
        case Kind::Welcome:
            return "Welcome";
        case Kind::KeyRequest:
            return "KeyRequest";
        case Kind::KeyReply:
            return "KeyReply";
        case Kind::Request:
            return "Request";
        case Kind::Response:
            return "Response";
        case Kind::Event:
            return "Event";
        case Kind::Sealed:
            return "Sealed";
        case Kind::Ping:
            return "Ping";
        case Kind::Pong:
            return "Pong";
        case Kind::Bye:
            return "Bye";
    }
    return "unknown";
}

void EncodeBody(const Message& m, Bytes& out) {
    ByteSink sink(out);
    Packer pk(sink);
    pk.pack_array(static_cast<uint32_t>(ArraySize(m.kind)));
    pk.pack_uint8(static_cast<uint8_t>(m.kind));
    switch (m.kind) {
        case Kind::Hello:
            pk.pack_int64(m.number);
            pk.pack_str(static_cast<uint32_t>(m.text.size()));
            pk.pack_str_body(m.text.data(), static_cast<uint32_t>(m.text.size()));
            break;
        case Kind::Welcome:
            pk.pack_int64(m.number);
            break;
        case Kind::KeyRequest:
            PackBytes(pk, m.first);
            break;
        case Kind::KeyReply:
            PackBytes(pk, m.first);
            PackBytes(pk, m.second);
            break;
        case Kind::Request:
        case Kind::Event:
            pk.pack_uint8(m.code);
            PackParams(pk, m.params);
            break;
        case Kind::Response:
            pk.pack_uint8(m.code);
            pk.pack_int16(m.returnCode);
            if (m.hasText) {
                pk.pack_str(static_cast<uint32_t>(m.text.size()));
                pk.pack_str_body(m.text.data(), static_cast<uint32_t>(m.text.size()));
            } else {
                pk.pack_nil();
            }
            PackParams(pk, m.params);
            break;
        case Kind::Sealed:
            PackBytes(pk, m.first);
            PackBytes(pk, m.second);
            break;
        case Kind::Ping:
            pk.pack_uint32(m.clientTime);
            break;
        case Kind::Pong:
            pk.pack_uint32(m.clientTime);
            pk.pack_uint32(m.serverTime);
            break;
        case Kind::Bye:
            pk.pack_int64(m.number);
            break;
    }
}

void AppendFrame(const uint8_t* body, size_t size, Bytes& out) {
    const auto n = static_cast<uint32_t>(size);
    const uint8_t header[kHeaderSize] = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                                         static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    out.insert(out.end(), header, header + kHeaderSize);
    out.insert(out.end(), body, body + size);
}

void EncodeFrame(const Message& message, Bytes& out) {
    const size_t at = out.size();
    out.resize(at + kHeaderSize);
    EncodeBody(message, out);
    const auto n = static_cast<uint32_t>(out.size() - at - kHeaderSize);
    out[at] = static_cast<uint8_t>(n >> 24);
    out[at + 1] = static_cast<uint8_t>(n >> 16);
    out[at + 2] = static_cast<uint8_t>(n >> 8);
    out[at + 3] = static_cast<uint8_t>(n);
}

bool DecodeBody(const uint8_t* data, size_t size, Message& out, std::string& why) {
    why.clear();
    BodyReader reader(data, size, why);
    Fields fields;
    Value other;
    if (!reader.ReadRoot(fields, other)) {
        if (why.empty()) why = "body is not one MessagePack value";
        return false;
    }
    if (reader.Offset() != size) {
        why = fmt::format("{} bytes follow the MessagePack value", size - reader.Offset());
        return false;
    }
    if (!fields.isArray || fields.count == 0) {
        why = "body is not a non-empty array";
        return false;
    }
    Value* f = fields.Data();
    const auto kind = f[0].As<uint8_t>();
    if (!kind || *kind < 1 || *kind > 11) {
        why = "unknown message kind";
        return false;
    }
    out = Message{};
    out.kind = static_cast<Kind>(*kind);
    const size_t count = fields.count;
    const size_t expected = ArraySize(out.kind);
    // KeyReply alone may lack its signature: that is an authentication failure rather than a broken frame.
    const bool sizeOk = count == expected || (out.kind == Kind::KeyReply && count == expected - 1);
    if (!sizeOk) {
        why = fmt::format("{} has {} elements, wants {}", KindName(out.kind), count, expected);
        return false;
    }
    return DecodeFields(out.kind, f, count, reader, out, why);
}

void FrameDecoder::Feed(const uint8_t* data, size_t size) {
    if (broken_) return;
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > 65536 && start_ * 2 > buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), data, data + size);
}

FrameDecoder::Result FrameDecoder::Next(const uint8_t*& body, size_t& size, std::string& why) {
    if (broken_) {
        why = "stream already broken";
        return Result::Error;
    }
    if (Pending() < kHeaderSize) return Result::NeedMore;
    const uint8_t* h = buffer_.data() + start_;
    const uint32_t n =
        (uint32_t{h[0]} << 24) | (uint32_t{h[1]} << 16) | (uint32_t{h[2]} << 8) | uint32_t{h[3]};
    if (n == 0 || n > kMaxFrameSize) {
        broken_ = true;
        why = fmt::format("frame length {} is outside 1..{}", n, kMaxFrameSize);
        return Result::Error;
    }
    if (Pending() - kHeaderSize < n) return Result::NeedMore;
    body = h + kHeaderSize;
    size = n;
    start_ += kHeaderSize + n;
    return Result::Frame;
}

void FrameDecoder::Reset() {
    buffer_.clear();
    start_ = 0;
    broken_ = false;
}

}  // namespace linklib::wire
