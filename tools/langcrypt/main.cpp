// Seals a localization CSV with the build's AES key and vector (the form the client ships and downloads),
// and opens one again to check it.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/identity/AesTool.h"
#include "platform/engine/Settings.h"

namespace {

bool ReadAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Encrypts or decrypts a localization table with the client build's key"};
    std::string mode;
    std::string input;
    std::string output;
    app.add_option("mode", mode, "encrypt or decrypt")
        ->required()
        ->check(CLI::IsMember({"encrypt", "decrypt"}));
    app.add_option("input", input, "file to read")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "file to write (replaced atomically)")->required();
    CLI11_PARSE(app, argc, argv);

    std::string bytes;
    if (!ReadAll(input, bytes)) {
        std::cerr << "langcrypt: cannot read " << input << "\n";
        return 1;
    }
    core::AesResult result =
        mode == "encrypt" ? core::AesTool::Encrypt(bytes) : core::AesTool::Decrypt(bytes);
    if (!result.ok()) {
        std::cerr << "langcrypt: " << input << ": " << result.error << "\n";
        return 1;
    }
    std::string written =
        mode == "encrypt" ? result.bytes : std::string(core::AesTool::StripTrailingZeros(result.bytes));
    if (!engine::WriteFileAtomically(output, written)) {
        std::cerr << "langcrypt: cannot write " << output << "\n";
        return 1;
    }
    std::cout << "langcrypt: " << mode << "ed " << bytes.size() << " bytes into " << output << " ("
              << written.size() << " bytes)\n";
    return 0;
}
