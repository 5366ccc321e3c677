#include "platform/link/Wire.h"

#include <msgpack.hpp>

#include <algorithm>
#include <cstring>
#include <exception>
#include <fmt/format.h>

namespace linklib::wire {

namespace {

// Deeper nesting than any game message needs; bounds the recursion of the value mapping.
constexpr size_t kMaxDepth = 32;

// Grows `out` in large steps and trims it once at the end: the packer writes a few bytes at a time.
class ByteSink {
public:
    explicit ByteSink(Bytes& out) : out_(out), used_(out.size()) {}
    ~ByteSink() { out_.resize(used_); }
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    void write(const char* data, size_t size) {
        if (size == 0) return;  // an empty string or byte array may come with a null pointer
        if (used_ + size > out_.size()) Grow(size);
        std::memcpy(out_.data() + used_, data, size);
        used_ += size;
    }

private:
    [[gnu::noinline]] void Grow(size_t size) { out_.resize(std::max(out_.size() * 2, used_ + size + 256)); }

    Bytes& out_;
    size_t used_;
};

using Packer = msgpack::packer<ByteSink>;

void PackValue(Packer& pk, const Value& v) {
    switch (v.Type()) {
    case ValueType::Nil: pk.pack_nil(); break;
    case ValueType::Bool: *v.IfBool() ? pk.pack_true() : pk.pack_false(); break;
    case ValueType::Int: pk.pack_int64(*v.IfInt()); break;
    case ValueType::UInt: pk.pack_uint64(*v.IfUInt()); break;
    case ValueType::Float32: pk.pack_float(*v.IfFloat32()); break;
    case ValueType::Float64: pk.pack_double(*v.IfFloat64()); break;
    case ValueType::String: {
        const std::string& s = *v.IfString();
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
        pk.pack_array(static_cast<uint32_t>(v.IfArray()->size()));
        for (const Value& item : *v.IfArray()) PackValue(pk, item);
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

// Builds Values straight from the parser's callbacks, without MessagePack's own object tree in between.
// Refuses what the wire does not allow: extension types, map keys that are neither strings nor integers,
// nesting deeper than kMaxDepth.
class ValueBuilder : public msgpack::null_visitor {
public:
    explicit ValueBuilder(std::string& why) : why_(why) { stack_.reserve(4); }

    Value& Root() { return root_; }
    // The map found directly inside the top array (a message's params), with the index it had there.
    std::vector<Params::Entry>& ParamsEntries() { return params_; }
    size_t ParamsIndex() const { return paramsIndex_; }

    bool visit_nil() { return Emit(nullptr); }
    bool visit_boolean(bool v) { return Emit(v); }
    bool visit_positive_integer(uint64_t v) { return Emit(v); }
    bool visit_negative_integer(int64_t v) { return Emit(v); }
    bool visit_float32(float v) { return Emit(v); }
    bool visit_float64(double v) { return Emit(v); }
    bool visit_str(const char* v, uint32_t size) { return Emit(std::string(v, size)); }
    bool visit_bin(const char* v, uint32_t size) {
        auto* p = reinterpret_cast<const uint8_t*>(v);
        return Emit(Bytes(p, p + size));
    }
    bool visit_ext(const char*, uint32_t) { return Fail("an extension value is not allowed"); }
    bool start_array(uint32_t count) {
        if (!Push(false)) return false;
        // A forged count must not make us reserve more than the body could hold.
        stack_.back().items.reserve(std::min<uint32_t>(count, 64));
        return true;
    }
    bool end_array() {
        Value v(std::move(stack_.back().items));
        stack_.pop_back();
        return Emit(std::move(v));
    }
    bool start_map(uint32_t count) {
        if (!Push(true)) return false;
        Level& top = stack_.back();
        if (stack_.size() == 2 && paramsIndex_ == kNoParams) {
            top.isParams = true;
            paramsIndex_ = stack_[0].items.size();
            params_.reserve(std::min<uint32_t>(count, 256));
        } else {
            top.entries.reserve(std::min<uint32_t>(count, 64));
        }
        return true;
    }
    bool start_map_key() {
        stack_.back().inKey = true;
        return true;
    }
    bool end_map_key() {
        stack_.back().inKey = false;
        return true;
    }
    bool end_map() {
        // Params stay in params_; the top array keeps a nil in their place.
        Value v = stack_.back().isParams ? Value() : Value(std::move(stack_.back().entries));
        stack_.pop_back();
        return Emit(std::move(v));
    }
    void parse_error(size_t, size_t at) { Fail(fmt::format("body is not one MessagePack value (bad byte at {})", at)); }
    void insufficient_bytes(size_t, size_t) { Fail("body is not one MessagePack value (it is cut short)"); }

private:
    static constexpr size_t kNoParams = SIZE_MAX;

    struct Level {
        bool isMap = false;
        bool isParams = false;
        bool inKey = false;
        uint8_t paramsKey = 0;
        ValueArray items;
        ValueMap entries;
        Value key;
    };

    bool Fail(std::string reason) {
        if (why_.empty()) why_ = std::move(reason);
        return false;
    }

    bool Push(bool isMap) {
        if (stack_.size() >= kMaxDepth) return Fail("values are nested too deeply");
        stack_.emplace_back();
        stack_.back().isMap = isMap;
        return true;
    }

    // Takes what a Value is made from, so that the value is built where it is kept instead of moved there.
    template <class Raw>
    bool Emit(Raw&& raw) {
        if (stack_.empty()) {
            root_ = Value(std::forward<Raw>(raw));
            return true;
        }
        Level& top = stack_.back();
        if (!top.isMap) {
            top.items.emplace_back(std::forward<Raw>(raw));
        } else if (top.isParams) {
            if (top.inKey) {
                const auto k = Value(std::forward<Raw>(raw)).As<uint8_t>();
                if (!k) return Fail("a params key is not an integer 0-255");
                top.paramsKey = *k;
            } else {
                params_.emplace_back(top.paramsKey, std::forward<Raw>(raw));
            }
        } else if (top.inKey) {
            top.key = Value(std::forward<Raw>(raw));
            const auto t = top.key.Type();
            if (t != ValueType::String && t != ValueType::Int && t != ValueType::UInt)
                return Fail("a map key is neither a string nor an integer");
        } else {
            top.entries.emplace_back(std::move(top.key), std::forward<Raw>(raw));
        }
        return true;
    }

    std::string& why_;
    std::vector<Level> stack_;
    Value root_;
    std::vector<Params::Entry> params_;
    size_t paramsIndex_ = kNoParams;
};

bool ToParams(ValueBuilder& built, size_t index, Params& out, std::string& why) {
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
    case Kind::Hello: return 3;
    case Kind::Welcome: return 2;
    case Kind::KeyRequest: return 2;
    case Kind::KeyReply: return 3;
    case Kind::Request: return 3;
    case Kind::Response: return 5;
    case Kind::Event: return 3;
    case Kind::Sealed: return 3;
    case Kind::Ping: return 2;
    case Kind::Pong: return 3;
    case Kind::Bye: return 2;
    }
    return 0;
}

bool DecodeFields(Kind kind, ValueArray& f, ValueBuilder& built, Message& m, std::string& why) {
    const size_t count = f.size();
    auto fail = [&](const char* what) {
        why = fmt::format("{}: {}", KindName(kind), what);
        return false;
    };
    uint64_t u = 0;
    switch (kind) {
    case Kind::Hello:
        if (!Int(f[1], 1, INT64_MAX, m.number)) return fail("version is not a positive integer");
        if (!f[2].IfString()) return fail("appName is not a string");
        m.text = std::move(*f[2].IfString());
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
        if (std::string* text = f[3].IfString()) {
            m.hasText = true;
            m.text = std::move(*text);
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
    case Kind::Hello: return "Hello";
    case Kind::Welcome: return "Welcome";
    case Kind::KeyRequest: return "KeyRequest";
    case Kind::KeyReply: return "KeyReply";
    case Kind::Request: return "Request";
    case Kind::Response: return "Response";
    case Kind::Event: return "Event";
    case Kind::Sealed: return "Sealed";
    case Kind::Ping: return "Ping";
    case Kind::Pong: return "Pong";
    case Kind::Bye: return "Bye";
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
    case Kind::Welcome: pk.pack_int64(m.number); break;
    case Kind::KeyRequest: PackBytes(pk, m.first); break;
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
    case Kind::Ping: pk.pack_uint32(m.clientTime); break;
    case Kind::Pong:
        pk.pack_uint32(m.clientTime);
        pk.pack_uint32(m.serverTime);
        break;
    case Kind::Bye: pk.pack_int64(m.number); break;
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
    ValueBuilder builder(why);
    size_t offset = 0;
    if (!msgpack::parse(reinterpret_cast<const char*>(data), size, offset, builder)) {
        if (why.empty()) why = "body is not one MessagePack value";
        return false;
    }
    if (offset != size) {
        why = fmt::format("{} bytes follow the MessagePack value", size - offset);
        return false;
    }
    ValueArray* array = builder.Root().IfArray();
    if (!array || array->empty()) {
        why = "body is not a non-empty array";
        return false;
    }
    ValueArray& f = *array;
    const auto kind = f[0].As<uint8_t>();
    if (!kind || *kind < 1 || *kind > 11) {
        why = "unknown message kind";
        return false;
    }
    out = Message{};
    out.kind = static_cast<Kind>(*kind);
    const size_t count = f.size();
    const size_t expected = ArraySize(out.kind);
    // KeyReply alone may lack its signature: that is an authentication failure rather than a broken frame.
    const bool sizeOk = count == expected || (out.kind == Kind::KeyReply && count == expected - 1);
    if (!sizeOk) {
        why = fmt::format("{} has {} elements, wants {}", KindName(out.kind), count, expected);
        return false;
    }
    return DecodeFields(out.kind, f, builder, out, why);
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
    const uint32_t n = (uint32_t{h[0]} << 24) | (uint32_t{h[1]} << 16) | (uint32_t{h[2]} << 8) | uint32_t{h[3]};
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
