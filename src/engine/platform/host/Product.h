#pragma once

#include <string>

namespace Engine {

/// How the application introduces itself to the system and to outside services.
struct Product {
    std::string name = "Application";
    std::string identifier = "org.example.application";
    std::string version = "1.0.0";
};

} // namespace Engine
