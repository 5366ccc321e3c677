// A listening socket on 127.0.0.1, as every server of ours opens one: the link's server side and the local
// server's HTTP side. Included by .cpp files that already use asio.
#pragma once

#include <asio.hpp>
#include <cstdint>
#include <string>

namespace linklib {

// Binds 127.0.0.1:port (0 asks for a free port), listens and turns non-blocking. On failure the acceptor is
// closed again and `why` says what the system refused.
bool ListenOnLoopback(asio::ip::tcp::acceptor& acceptor, uint16_t port, std::string& why);
// The port the acceptor listens on; 0 when it is closed or the system cannot tell.
uint16_t ListeningPort(const asio::ip::tcp::acceptor& acceptor);

}  // namespace linklib
