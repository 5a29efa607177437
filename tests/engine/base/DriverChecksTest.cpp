// What the drivers are handed, and what they report, in a build that checks them.
#include "engine/base/DriverChecks.h"
#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/gl/Gl.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class DriverChecksTest : public testing::Test {
protected:
    DriverChecksTest() {
        // A child that forks from a process with the driver's threads may hang; a fresh one starts clean.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // The deaths expected below come from the checks, so without them the tests have nothing to
    // observe. A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (!DriverChecks::ARE_ON)
            GTEST_SKIP() << "only a build with the address sanitizer checks the drivers";
    }
};

TEST_F(DriverChecksTest, SizesLargerThanWhatTheyDescribeEndTheProcessBeforeTheCall) {
    // 64 bytes, which is exactly 4 by 4 pixels of four bytes each.
    const std::vector<uint8_t> pixels(4 * 4 * 4);
    // Each call claims more than the 64 bytes: 65 for the buffer, 4 * 5 * 4 = 80 for the new
    // texture and 8 * 8 * 4 = 256 for the level. The last texture is allocated first, so that only
    // the size of the pixels is wrong.
    const struct {
        const char* call;
        std::function<void()> handOver;
    } cases[] = {
        {"glBufferData",
         [&] {
             Gl::Buffer buffer(Gl::Buffer::Kind::Vertices);
             buffer.Upload(pixels.data(), pixels.size() + 1);
         }},
        {"glTexImage2D", [&] { Gl::Texture().Upload(4, 5, pixels.data(), {}); }},
        {"glTexSubImage2D",
         [&] {
             Gl::Texture texture;
             texture.Allocate(8, 8, 1, {});
             Gl::Texture::UploadLevel(0, 8, 8, pixels.data(), {});
         }},
    };
    for (const auto& [call, handOver] : cases) {
        // The surface is made inside the statement, so it belongs to the child process that is
        // meant to die.
        EXPECT_DEATH(
            {
                OffscreenSurface surface(8, 8);
                handOver();
            },
            fmt::format("{} was handed [0-9]+ bytes", call))
            << call;
    }
    // The same calls with sizes that fit exactly must pass, which shows that the limit itself is
    // allowed.
    OffscreenSurface surface(8, 8);
    Gl::Texture().Upload(4, 4, pixels.data(), {});
    Gl::Buffer buffer(Gl::Buffer::Kind::Vertices);
    buffer.Upload(pixels);
    buffer.RequireBytes(pixels.size(), "glDrawElements");
}

TEST_F(DriverChecksTest, ADrawThatWouldReadPastABufferEndsTheProcess) {
    // Six indices of four bytes are 24 bytes, and a draw of seven would need 28.
    EXPECT_DEATH(
        {
            OffscreenSurface surface(8, 8);
            Gl::Buffer buffer(Gl::Buffer::Kind::Indices);
            buffer.Upload(std::vector<uint32_t>(6));
            buffer.RequireBytes(7 * sizeof(uint32_t), "glDrawElements");
        },
        "glDrawElements would read 28 bytes of a buffer that holds 24");
}

TEST_F(DriverChecksTest, AnErrorOfTheGraphicsDriverEndsTheProcessUnlessItIsProbedFor) {
    EXPECT_DEATH(
        {
            OffscreenSurface surface(8, 8);
            Gl::Texture().Upload(-1, 4, nullptr, {});
        },
        "GL_INVALID_VALUE in glTexImage2D");
    OffscreenSurface surface(8, 8);
    // While the probe lives, the same faulty upload is tolerated, so it has to be created before
    // the call.
    const Gl::Probe probe;
    Gl::Texture().Upload(-1, 4, nullptr, {});
}

} // namespace
