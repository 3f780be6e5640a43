#include "shell/FontPreload.h"

#include <dlfcn.h>

namespace zelvo::shell {

FontPreload::FontPreload()
{
    // Qt's text rendering brings fontconfig in with it; where it does not, there is nothing to
    // load ahead and Qt finds its fonts its own way.
    library_ = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library_)
        return;
    // FcInit loads the configuration and the font list once per process and returns at once
    // when they are there, so Qt's own call later finds them ready.
    if (auto init = reinterpret_cast<int (*)()>(dlsym(library_, "FcInit")))
        thread_ = std::thread(init);
}

FontPreload::~FontPreload()
{
    Wait();
}

void FontPreload::Wait()
{
    if (thread_.joinable())
        thread_.join();
    if (library_) {
        dlclose(library_);
        library_ = nullptr;
    }
}

}  // namespace zelvo::shell
