/*
 * Opens an asio acceptor on the loopback address, stopping at the first step that fails, and reads
 * back the port it listens on.
 */
#include "platform/link/LoopbackListen.h"

namespace linklib {

bool ListenOnLoopback(asio::ip::tcp::acceptor& acceptor, uint16_t port, std::string& why) {
    asio::error_code ec;
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (!ec) acceptor.non_blocking(true, ec);
    if (!ec) return true;
    // Taken before the close, which writes its own result into ec.
    why = ec.message();
    acceptor.close(ec);
    return false;
}

uint16_t ListeningPort(const asio::ip::tcp::acceptor& acceptor) {
    asio::error_code ec;
    if (!acceptor.is_open()) return 0;
    const auto endpoint = acceptor.local_endpoint(ec);
    // After a listen on port 0 this is the port the system picked.
    return ec ? 0 : endpoint.port();
}

}  // namespace linklib
