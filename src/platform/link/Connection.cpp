#include "platform/link/Connection.h"

#include <fmt/format.h>

#include <array>

namespace linklib {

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
        out_.resize(at);
        return false;
    }
    ++stats_.framesSent;
    return true;
}

bool Connection::QueueSealed(const wire::Message& inner) {
    if (!keys_) return false;
    scratch_.clear();
    wire::EncodeBody(inner, scratch_);
    wire::Message sealed;
    sealed.kind = wire::Kind::Sealed;
    crypto::Seal(*keys_, scratch_.data(), scratch_.size(), sealed.first, sealed.second);
    return Queue(sealed);
}

void Connection::QueueRaw(const Bytes& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

bool Connection::Flush(std::string& why) {
    while (sent_ < out_.size() && socket_.is_open()) {
        asio::error_code ec;
        const size_t n = socket_.write_some(asio::buffer(out_.data() + sent_, out_.size() - sent_), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) break;
        if (ec) {
            why = ec.message();
            return false;
        }
        sent_ += n;
        stats_.bytesSent += n;
    }
    if (sent_ == out_.size()) {
        out_.clear();
        sent_ = 0;
    }
    return true;
}

Connection::ReadState Connection::Read(std::vector<Incoming>& out, std::string& why) {
    std::array<uint8_t, 65536> chunk;
    while (socket_.is_open()) {
        asio::error_code ec;
        const size_t n = socket_.read_some(asio::buffer(chunk), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) return ReadState::Open;
        if (ec) {
            why = ec == asio::error::eof ? "the other side closed the connection" : ec.message();
            return ReadState::Closed;
        }
        stats_.bytesReceived += n;
        decoder_.Feed(chunk.data(), n);
        for (;;) {
            const uint8_t* body = nullptr;
            size_t size = 0;
            const auto result = decoder_.Next(body, size, why);
            if (result == wire::FrameDecoder::Result::NeedMore) break;
            if (result == wire::FrameDecoder::Result::Error) return ReadState::Broken;
            ++stats_.framesReceived;
            if (!DecodeFrame(body, size, out, why)) return ReadState::Broken;
        }
    }
    return ReadState::Closed;
}

bool Connection::DecodeFrame(const uint8_t* body, size_t size, std::vector<Incoming>& out, std::string& why) {
    Incoming in;
    if (!wire::DecodeBody(body, size, in.message, why)) return false;
    if (in.message.kind != wire::Kind::Sealed) {
        out.push_back(std::move(in));
        return true;
    }
    if (!keys_) {
        why = "Sealed message before the key exchange";
        return false;
    }
    if (!crypto::Open(*keys_, in.message.first, in.message.second, scratch_)) {
        why = "a Sealed box does not open";
        return false;
    }
    Incoming inner;
    if (!wire::DecodeBody(scratch_.data(), scratch_.size(), inner.message, why)) {
        why = "inside a Sealed box: " + why;
        return false;
    }
    const auto kind = inner.message.kind;
    if (kind != wire::Kind::Request && kind != wire::Kind::Response && kind != wire::Kind::Event) {
        why = fmt::format("a Sealed box holds a {}", wire::KindName(kind));
        return false;
    }
    inner.sealed = true;
    out.push_back(std::move(inner));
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
