// One framed TCP connection shared by both ends of the link; included only by the link's own .cpp files.
#pragma once

#include <asio.hpp>

#include <deque>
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
    // Paused: stopped after a key exchange frame, whose handling decides how the Sealed frames behind it
    // open; read again once it is handled.
    enum class ReadState { Open, Paused, Closed, Broken };
    enum class Ahead { Placed, Busy, Failed };

    // What one Read takes at most, so that a peer that keeps the socket full cannot hold its caller: the
    // rest waits in the socket or the decoder for the next call, in order.
    static constexpr size_t kMaxReadBytes = 256 * 1024;
    static constexpr size_t kMaxReadMessages = 500;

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
    // Puts `message` ahead of every queued frame and writes what the socket takes of it, and nothing of the
    // frames behind it. Busy, with nothing queued, while a frame is half written (it cannot be cut in two).
    Ahead SendAhead(const wire::Message& message, std::string& why);
    // Decodes whole frames, up to kMaxReadBytes read and kMaxReadMessages decoded, opening Sealed ones.
    // Stops at the first protocol error (Broken, with the reason; the messages before it are kept) or at
    // the end of the stream (Closed; Broken when it ends inside a frame).
    ReadState Read(std::vector<Incoming>& out, std::string& why);
    void Close();

    void SetKeys(std::unique_ptr<crypto::SessionKeys> keys) { keys_ = std::move(keys); }
    bool HasKeys() const { return keys_ != nullptr; }

    const TrafficStats& Stats() const { return stats_; }

  private:
    bool DecodeFrame(const uint8_t* body, size_t size, std::vector<Incoming>& out, std::string& why);
    bool OpenSealed(const wire::Message& sealed, Incoming& inner, std::string& why);
    // Writes out_ up to `end` (or what the socket takes of it).
    bool WriteUpTo(size_t end, std::string& why);
    void DropWritten();

    asio::ip::tcp::socket socket_;
    wire::FrameDecoder decoder_;
    Bytes out_;
    size_t sent_ = 0;
    std::deque<size_t> ends_;  // where each queued frame (or raw chunk) not yet wholly written ends in out_
    size_t frontStart_ = 0;    // where the first of them starts; sent_ beyond it means it is half written
    uint64_t sealedSent_ = 0;
    uint64_t sealedReceived_ = 0;
    Bytes scratch_;
    std::unique_ptr<crypto::SessionKeys> keys_;
    TrafficStats stats_;
};

}  // namespace linklib
