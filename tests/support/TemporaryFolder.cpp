/*
 * Has mkdtemp create the folder and write its unique name into the pattern, and ignores errors on
 * removal, as a destructor must not throw.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    std::string pattern = parent / "velt-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
