#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

// A plain-HTTP server on 127.0.0.1 at a free port, serving on its own thread for the life of
// the object. Routes are added before start().
class LocalServer {
public:
    ~LocalServer();

    httplib::Server& routes() { return server_; }
    void start();
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Requests that reached a handler.
    int requests() const { return requests_; }
    void countRequest() { ++requests_; }
    // A handler that hangs waits until this is set, which the destructor does.
    bool released() const { return released_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> released_ = false;
};
