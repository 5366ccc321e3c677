// Dynamic links that start the client on a given screen or game ("--link URL", or the automation driver).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

class CallQueue;

class DynamicLinks {
  public:
    virtual ~DynamicLinks() = default;
    // The callback runs on the main thread for each received link. Returns an id for Unsubscribe.
    virtual int Subscribe(std::function<void(const std::string& link)> callback) = 0;
    virtual void Unsubscribe(int id) = 0;
    // A link arriving from outside. One that arrives before anyone listens waits for the first subscriber,
    // as a link that launched the client must reach the login screen that subscribes on its first frame.
    virtual void Inject(const std::string& link) = 0;
};

class LocalDynamicLinks final : public DynamicLinks {
  public:
    explicit LocalDynamicLinks(CallQueue& calls) : calls_(calls) {}
    int Subscribe(std::function<void(const std::string&)> callback) override;
    void Unsubscribe(int id) override { subscribers_.erase(id); }
    void Inject(const std::string& link) override;

  private:
    void Dispatch(const std::string& link);
    CallQueue& calls_;
    std::map<int, std::function<void(const std::string&)>> subscribers_;
    std::vector<std::string> waiting_;
    int nextId_ = 1;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace services
