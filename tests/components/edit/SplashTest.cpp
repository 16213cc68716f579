/*
 * Checks a splash object that owns a frameless form: loading a picture resizes the form, a later
 * Show paints the picture, and destroying the splash destroys the form. The fixture reaches the
 * form through the splash's component list. The pictures are files that Qt writes into a temporary
 * folder, in the format their extension asks for.
 */
#include "components/edit/TQXSplash.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "support/TempDir.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qx {
namespace {

class SplashTest : public testing::Test {
protected:
    std::string SaveRedPicture(const std::string& name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(QString::fromStdString(Folder.Native() / name)));
        return Folder.Path(name);
    }

    // Compares one pixel exactly, so it suits a lossless picture such as a bmp; JPEG compression
    // may shift the red.
    bool LooksRed() const { return Window->grab().toImage().pixelColor(10, 10) == Qt::red; }

    TempDir Folder;
    std::unique_ptr<TQXSplash> Splash = std::make_unique<TQXSplash>(nullptr);
    // Has to be declared after Splash, since its initialiser reads the splash's components. It
    // owns nothing and turns null when the form is destroyed.
    QPointer<TForm> Window = dynamic_cast<TForm*>(Splash->Components().front());
};

TEST_F(SplashTest, ShowsThePictureInAWindowOfItsSize)
{
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QPoint corner = Window->Bounds().topLeft();
    Splash->Show();
    Splash->LoadPicture(SaveRedPicture("a.bmp", {400, 300}));
    EXPECT_EQ(Window->Bounds(), QRect(corner, QSize(400, 300)));
    // The earlier Show came before there was a picture, and loading alone paints nothing.
    EXPECT_FALSE(LooksRed());

    // With a negative time Show does not paint the picture either.
    Splash->SetShowTime(-2);
    Splash->Show();
    EXPECT_FALSE(LooksRed());

    // Show itself blocks for the set time, 60 milliseconds here, and the window is still visible
    // when it returns.
    QElapsedTimer held;
    held.start();
    Splash->SetShowTime(60);
    Splash->Show();
    EXPECT_GE(held.elapsed(), 60);
    EXPECT_TRUE(LooksRed() && Window->isVisible());

    Splash->Hide();
    EXPECT_FALSE(Window->isVisible());
    Splash.reset();
    EXPECT_TRUE(Window.isNull());
}

TEST_F(SplashTest, ChoosesTheFormatByExtensionAndKeepsTheSizeWithoutAPicture)
{
    Splash->LoadPicture(SaveRedPicture("a.ico", {32, 32}));
    EXPECT_EQ(Window->Width(), 32);
    Splash->LoadPicture(SaveRedPicture("a.JPG", {90, 40}));
    // A missing file neither throws nor replaces the picture loaded before it.
    Splash->LoadPicture(Folder.Path("missing.bmp"));
    // Both files hold the JPEG bytes of a.JPG. They are refused because the extension, whatever
    // its case, chooses the format and not the content.
    for (const char* name : {"a.wmf", "jpeg.bmp"}) {
        ASSERT_TRUE(WriteFile(Folder.Path(name), ReadFile(Folder.Path("a.JPG")).value_or("")));
        EXPECT_THROW(Splash->LoadPicture(Folder.Path(name)), Exception);
    }
    EXPECT_EQ(Splash->GetPicture().Width(), 90);

    Splash->SetPicture({});
    EXPECT_TRUE(Splash->GetPicture().Empty());
    EXPECT_EQ(Window->ClientSize(), QSize(90, 40));
}

} // namespace
} // namespace qx
