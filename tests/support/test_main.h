#pragma once
// Several test classes in one test program: each file registers its class here in place
// of its own main, and one main runs them all (the link of a window test is the costly
// part of the build, and every window test of an area links the same libraries).
#include <QObject>
#include <memory>

namespace plexor_test {
using MakeTest = std::unique_ptr<QObject> (*)();
int addTest(const char *name, MakeTest make);
} // namespace plexor_test

#define PLEXOR_TEST(TestObject)                                                                                    \
    static const int plexorRegistered##TestObject =                                                                \
        plexor_test::addTest(#TestObject, [] { return std::unique_ptr<QObject>(new TestObject); });
