/*
 * Turns messages into frames on a non-blocking socket and back again. Outgoing frames collect in
 * one buffer, with sent_ marking how far the socket has taken it and ends_ marking where each
 * frame stops; a flush writes from there. Incoming bytes pass through the decoder, which yields
 * whole frames, and Sealed ones are opened before the caller sees them. Each direction keeps its
 * own running count of Sealed boxes, so boxes must be opened in the order they were sealed, and
 * the keys must be set before the first one.
 */
#include "platform/link/Connection.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace linklib {

// Non-blocking mode makes the read and write calls here report would_block instead of waiting,
// which their loops rely on to stop. no_delay sends small frames at once rather than holding them
// back to be merged.
Connection::Connection(asio::ip::tcp::socket socket) : socket_(std::move(socket)) {
    asio::error_code ec;
    socket_.non_blocking(true, ec);
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

bool Connection::Queue(const wire::Message& message) {
    const size_t at = out_.size();
    wire::EncodeFrame(message, out_);
    // The receiver would close on a longer frame, so it is refused here rather than breaking the link.
    if (out_.size() - at - wire::kHeaderSize > wire::kMaxFrameSize) {
        // Cutting the buffer back to its old size removes the whole encoded frame, so the frames
        // queued before it and their ends stay valid.
        out_.resize(at);
        return false;
    }
    ends_.push_back(out_.size());
    ++stats_.framesSent;
    return true;
}

bool Connection::QueueSealed(const wire::Message& inner) {
    if (!keys_) return false;
    scratch_.clear();
    wire::EncodeBody(inner, scratch_);
    wire::Message sealed;
    sealed.kind = wire::Kind::Sealed;
    crypto::Seal(*keys_, sealedSent_, scratch_.data(), scratch_.size(), sealed.first, sealed.second);
    if (!Queue(sealed)) return false;
    ++sealedSent_;  // only a box that goes out takes a count, or the receiver would wait for a missing one
    return true;
}

// The chunk gets one entry in ends_ like a frame, so SendAhead cannot cut into it, but it is
// neither checked for size nor counted in framesSent.
void Connection::QueueRaw(const Bytes& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    ends_.push_back(out_.size());
}

bool Connection::WriteUpTo(size_t end, std::string& why) {
    while (sent_ < end && socket_.is_open()) {
        asio::error_code ec;
        const size_t n = socket_.write_some(asio::buffer(out_.data() + sent_, end - sent_), ec);
        // A full socket is no failure: what was written is still accounted for below, and the rest
        // stays in out_ for the next call.
        if (ec == asio::error::would_block || ec == asio::error::try_again) break;
        if (ec) {
            why = ec.message();
            return false;
        }
        sent_ += n;
        stats_.bytesSent += n;
    }
    DropWritten();
    return true;
}

// With ends_ at 100 and 250 and sent_ at 120, the first entry goes and frontStart_ becomes 100;
// sent_ is then past it, which marks the second frame as half written.
void Connection::DropWritten() {
    while (!ends_.empty() && ends_.front() <= sent_) {
        frontStart_ = ends_.front();
        ends_.pop_front();
    }
    // Written bytes stay at the front of the buffer until everything is out, so the offsets in
    // ends_ need no shifting before this reset.
    if (sent_ == out_.size()) {
        out_.clear();
        ends_.clear();
        sent_ = 0;
        frontStart_ = 0;
    }
}

bool Connection::Flush(std::string& why) {
    return WriteUpTo(out_.size(), why);
}

Connection::Ahead Connection::SendAhead(const wire::Message& message, std::string& why) {
    if (sent_ != frontStart_) return Ahead::Busy;
    Bytes frame;
    wire::EncodeFrame(message, frame);
    out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(sent_), frame.begin(), frame.end());
    // Every frame behind the insertion moves back by its length. With sent_ at 100, one queued end
    // at 250 and a new frame of 40 bytes, the ends become 140 and 290, and only the bytes up to
    // 140 are written now.
    for (size_t& end : ends_) end += frame.size();
    ends_.push_front(sent_ + frame.size());
    ++stats_.framesSent;
    return WriteUpTo(ends_.front(), why) ? Ahead::Placed : Ahead::Failed;
}

Connection::ReadState Connection::Read(std::vector<Incoming>& out, std::string& why) {
    std::array<uint8_t, 65536> chunk;
    size_t readBytes = 0;
    size_t messages = 0;
    for (;;) {
        // What the decoder already holds goes first, so that a capped call leaves nothing out of order.
        for (;;) {
            if (messages == kMaxReadMessages) return ReadState::Open;
            const uint8_t* body = nullptr;
            size_t size = 0;
            const auto result = decoder_.Next(body, size, why);
            if (result == wire::FrameDecoder::Result::NeedMore) break;
            if (result == wire::FrameDecoder::Result::Error) return ReadState::Broken;
            ++stats_.framesReceived;
            ++messages;
            if (!DecodeFrame(body, size, out, why)) return ReadState::Broken;
            // A successful DecodeFrame has added exactly one message, so back() is the one just
            // decoded.
            const auto kind = out.back().message.kind;
            if (kind == wire::Kind::KeyReply || kind == wire::Kind::KeyRequest) return ReadState::Paused;
        }
        if (!socket_.is_open()) return ReadState::Closed;
        // Equality is enough, because the read below is limited to what is left of the allowance
        // and readBytes can never pass it.
        if (readBytes == kMaxReadBytes) return ReadState::Open;
        asio::error_code ec;
        const size_t n = socket_.read_some(
            asio::buffer(chunk.data(), std::min(chunk.size(), kMaxReadBytes - readBytes)), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) return ReadState::Open;
        if (ec) {
            // Left-over bytes in the decoder mean a frame was cut short, so this is Broken whether
            // the stream ended or the read failed in another way.
            if (decoder_.Pending() > 0) {
                why = fmt::format("the connection ended inside a frame ({} bytes of it read)",
                                  decoder_.Pending());
                return ReadState::Broken;
            }
            why = ec == asio::error::eof ? "the other side closed the connection" : ec.message();
            return ReadState::Closed;
        }
        readBytes += n;
        stats_.bytesReceived += n;
        decoder_.Feed(chunk.data(), n);
    }
}

bool Connection::DecodeFrame(const uint8_t* body, size_t size, std::vector<Incoming>& out, std::string& why) {
    Incoming in;
    if (!wire::DecodeBody(body, size, in.message, why)) return false;
    if (in.message.kind != wire::Kind::Sealed) {
        out.push_back(std::move(in));
        return true;
    }
    Incoming inner;
    if (!OpenSealed(in.message, inner, why)) return false;
    out.push_back(std::move(inner));
    return true;
}

bool Connection::OpenSealed(const wire::Message& sealed, Incoming& inner, std::string& why) {
    if (!keys_) {
        why = "Sealed message before the key exchange";
        return false;
    }
    const auto count = crypto::NonceCount(sealed.first);
    // The count must match exactly: after three opened boxes 3 is due, so 2 is a repeat and 4
    // means one is missing. It is part of the nonce, so a box whose count was altered would not
    // open either.
    if (!count || *count != sealedReceived_) {
        why = fmt::format("a Sealed box carries count {}, {} was due (replayed, dropped or reordered)",
                          count.value_or(0), sealedReceived_);
        return false;
    }
    if (!crypto::Open(*keys_, sealed.first, sealed.second, scratch_)) {
        why = "a Sealed box does not open";
        return false;
    }
    if (!wire::DecodeBody(scratch_.data(), scratch_.size(), inner.message, why)) {
        why = "inside a Sealed box: " + why;
        return false;
    }
    const auto kind = inner.message.kind;
    // Nothing but these three kinds may travel inside a box, so a key exchange message or another
    // Sealed box in it ends the connection as Broken.
    if (kind != wire::Kind::Request && kind != wire::Kind::Response && kind != wire::Kind::Event) {
        why = fmt::format("a Sealed box holds a {}", wire::KindName(kind));
        return false;
    }
    // The count moves on only after every check has passed.
    ++sealedReceived_;
    inner.sealed = true;
    return true;
}

void Connection::Close() {
    asio::error_code ec;
    if (socket_.is_open()) {
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        socket_.close(ec);
    }
}

}  // namespace linklib
