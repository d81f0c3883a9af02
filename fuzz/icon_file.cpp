// A more-games icon as the native side stored it on the device, read by the local picture load: the
// input is the file. A picture comes back only from a file within the size limit, with a positive
// size; anything else gives the error text and no picture.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/net/TextureRequest.h"
#include "engine/render/Texture2D.h"

namespace {
std::string s_path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    s_path = (std::filesystem::path(engine::Application::persistentDataPath()) / "icon.png").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::ofstream(s_path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    std::string error;
    const std::shared_ptr<engine::Texture2D> picture = engine::TextureRequest::Read(s_path, error);
    fuzz::Require(!picture == !error.empty(), "a picture came with an error, or neither came");
    if (picture)
        fuzz::Require(size <= engine::TextureRequest::kMaxBytes && picture->width() > 0 && picture->height() > 0,
                      "a picture from a file over the limit or of no size");
    return 0;
}
