/*
 * Tests the list of singleton class names, the shortening of full names it relies on, and the
 * plain singleton that needs neither scene nor asset. Registering a class puts the last part of
 * its FullName on a list shared by the whole process, whichever kind of singleton it is.
 */
#include "core/singletons/SingletonAttribute.h"

#include "core/singletons/DataAssetSingleton.h"
#include "core/singletons/KineSingleton.h"
#include "core/singletons/Singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Singletons;

class ListedManager : public KineSingleton<ListedManager> {
public:
    // Two namespaces deep, so shortening has to cut at the last separator and not at the first.
    static constexpr const char* FullName = "RampartTests::Listed::ListedManager";
};

class ListedSettings : public DataAssetSingleton<ListedSettings> {
public:
    static constexpr const char* FullName = "RampartTests::ListedSettings";
};

class ListedService : public Singleton<ListedService> {
public:
    static constexpr const char* FullName = "ListedService";
    int Calls = 0;
};

TEST(SingletonClassList, HoldsTheSimpleNamesInRegistrationOrderOnce) {
    SingletonAttribute::RegisterClass<ListedService>();
    SingletonAttribute::RegisterClass<ListedManager>();
    SingletonAttribute::RegisterClass<ListedSettings>();
    // The repeat neither adds an entry nor moves the first one to the end.
    SingletonAttribute::RegisterClass<ListedService>();

    std::vector<std::string> names = SingletonAttribute::GetListOfSingletonClassNames();
    std::vector<std::string> ours;
    // Other code in the process may have registered names as well, so the test keeps those
    // beginning with Listed; rfind with position 0 is a prefix test.
    std::copy_if(names.begin(), names.end(), std::back_inserter(ours),
                 [](const std::string& name) { return name.rfind("Listed", 0) == 0; });
    EXPECT_EQ(ours, (std::vector<std::string>{"ListedService", "ListedManager", "ListedSettings"}));
}

TEST(SingletonClassList, SimpleNamesDropTheNamespaces) {
    // Checked while compiling, so a wrong result stops the build.
    static_assert(SimpleClassName("Rampart::App::Sound::BackgroundMusic") == "BackgroundMusic");
    static_assert(SimpleClassName("IARManager") == "IARManager");
    static_assert(SimpleClassName<ListedManager>() == "ListedManager");
    // A class without its own FullName is not a named singleton class.
    struct Unnamed {};
    static_assert(!NamedSingletonClass<Unnamed>);
    static_assert(NamedSingletonClass<ListedManager>);
}

TEST(PlainSingleton, IsMadeOnFirstReadAndKept) {
    ListedService& first = ListedService::Instance();
    ++first.Calls;
    EXPECT_EQ(&ListedService::Instance(), &first);
    // Compared with the object's own count and not with 1, because the service lives on after the
    // test and may be used again.
    EXPECT_EQ(ListedService::Instance().Calls, first.Calls);
}

} // namespace
} // namespace RampartTests
