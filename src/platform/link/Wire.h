// The wire codec of the link: length-prefixed frames holding one MessagePack array per message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/link/Params.h"
#include "platform/link/Value.h"

namespace linklib::wire {

constexpr uint32_t kMaxFrameSize = 1048576;
constexpr int64_t kProtocolVersion = 1;
constexpr size_t kHeaderSize = 4;

enum class Kind : uint8_t {
    Hello = 1,
    Welcome = 2,
    KeyRequest = 3,
    KeyReply = 4,
    Request = 5,
    Response = 6,
    Event = 7,
    Sealed = 8,
    Ping = 9,
    Pong = 10,
    Bye = 11,
};

std::string_view KindName(Kind kind);

// One decoded message; which fields count depends on the kind.
struct Message {
    Kind kind = Kind::Hello;
    int64_t number = 0;       // protocol version (Hello, Welcome) or Bye reason
    std::string text;         // Hello's application name, Response's debug message
    bool hasText = false;     // Response: the debug message was a string rather than nil
    Bytes first;              // KeyRequest/KeyReply public key, Sealed nonce
    Bytes second;             // KeyReply signature (empty when missing or not bytes), Sealed box
    uint8_t code = 0;         // operation or event code
    int16_t returnCode = 0;   // Response
    Params params;            // Request, Response, Event
    uint32_t clientTime = 0;  // Ping, Pong
    uint32_t serverTime = 0;  // Pong

    friend bool operator==(const Message&, const Message&) = default;
};

// Appends the MessagePack body of `message`.
void EncodeBody(const Message& message, Bytes& out);
// Appends a whole frame: the big-endian length, then the body.
void EncodeFrame(const Message& message, Bytes& out);
void AppendFrame(const uint8_t* body, size_t size, Bytes& out);

// Decodes one body. False, with the reason, when it is not exactly one array of a known kind whose fields
// have the types of that kind; `out` is then unspecified.
bool DecodeBody(const uint8_t* data, size_t size, Message& out, std::string& why);

// Cuts a byte stream into frame bodies, whatever the split of the reads.
class FrameDecoder {
  public:
    enum class Result { NeedMore, Frame, Error };

    void Feed(const uint8_t* data, size_t size);
    // Frame: `body` and `size` point at the next body, valid until the next Feed or Next.
    // Error: the stream is broken for good (the length was 0 or too large).
    Result Next(const uint8_t*& body, size_t& size, std::string& why);
    // Bytes waiting for the rest of their frame.
    size_t Pending() const { return buffer_.size() - start_; }
    void Reset();

  private:
    Bytes buffer_;
    size_t start_ = 0;
    bool broken_ = false;
};

}  // namespace linklib::wire
