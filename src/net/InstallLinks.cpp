/*
 * Checks the link options, stores them in LinkSettings, registers the two component types and
 * queues a start step that builds the node carrying both.
 */
#include "net/InstallLinks.h"

#include "core/shell/InstallShell.h"
#include "net/link/ConnectMasterServer.h"
#include "net/link/LinkSettings.h"
#include "net/link/NetworkConnection.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/link/Address.h"

namespace net {

void RegisterLinkComponents() {
    engine::ComponentFactory::Register<NetworkConnection>("NetworkConnection");
    engine::ComponentFactory::Register<ConnectMasterServer>("ConnectMasterServer");
}

bool InstallLinks(const LinkOptions& options, std::string& error) {
    // Checked before anything is stored or registered, so a malformed endpoint changes nothing.
    if (!options.master.empty() && !linklib::SplitHostPort(options.master)) {
        error = "--master wants HOST:PORT (got '" + options.master + "')";
        return false;
    }
    if (!options.master.empty()) LinkSettings::SetMasterOverride(options.master);
    for (const auto& key : options.trustKeys) LinkSettings::AddTrustedKeyOverride(key);
    RegisterLinkComponents();
    core::AddShellStartStep([](engine::Engine& engine) {
        // An existing NetworkConnection is kept, not doubled.
        if (NetworkConnection::instance) return;
        engine::Node& node = engine.SceneRoot().CreateChild("NetworkConnection");
        // The links have to outlive the scene they were made in.
        engine.KeepAcrossScenes(node);
        node.AddComponent<NetworkConnection>();
        node.AddComponent<ConnectMasterServer>();
    });
    return true;
}

}  // namespace net
