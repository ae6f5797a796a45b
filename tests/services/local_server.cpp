/*
 * Binds a port, serves on a thread, and on destruction stops and joins it.
 */
#include "local_server.h"

#include <chrono>
#include <stdexcept>

LocalServer::~LocalServer() {
    // Comes first: a handler still waiting for it would keep the join below from ending.
    released_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LocalServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("the test server found no port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
