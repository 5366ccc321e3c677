// One framed TCP connection shared by both ends of the link; included only by the link's own .cpp files.
#pragma once

#include <asio.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/link/Crypto.h"
#include "platform/link/PeerListener.h"
#include "platform/link/Wire.h"

namespace linklib {

struct Incoming {
    wire::Message message;
    bool sealed = false;  // arrived inside a Sealed box, already opened
};

class Connection {
  public:
    enum class ReadState { Open, Closed, Broken };

    explicit Connection(asio::ip::tcp::socket socket);

    asio::ip::tcp::socket& Socket() { return socket_; }
    bool IsOpen() const { return socket_.is_open(); }

    // False, with nothing queued, when the message would not fit in one frame.
    bool Queue(const wire::Message& message);
    // Seals `inner` with the transmit key; false before the key exchange or when it would not fit.
    bool QueueSealed(const wire::Message& inner);
    void QueueRaw(const Bytes& bytes);
    bool HasUnsent() const { return sent_ < out_.size(); }

    // Writes what the socket takes without blocking. False on a socket error, with the reason.
    bool Flush(std::string& why);
    // Reads what the socket holds and decodes every whole frame, opening Sealed ones. Stops at the first
    // protocol error (Broken, with the reason; the messages before it are kept) or at the end of the stream.
    ReadState Read(std::vector<Incoming>& out, std::string& why);
    void Close();

    void SetKeys(std::unique_ptr<crypto::SessionKeys> keys) { keys_ = std::move(keys); }
    bool HasKeys() const { return keys_ != nullptr; }

    const TrafficStats& Stats() const { return stats_; }

  private:
    bool DecodeFrame(const uint8_t* body, size_t size, std::vector<Incoming>& out, std::string& why);

    asio::ip::tcp::socket socket_;
    wire::FrameDecoder decoder_;
    Bytes out_;
    size_t sent_ = 0;
    Bytes scratch_;
    std::unique_ptr<crypto::SessionKeys> keys_;
    TrafficStats stats_;
};

}  // namespace linklib
