// The pictures compiled into the program and the files that ship beside it: present, readable,
// and of the sizes the windows are laid out for.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>

namespace {

// Empty when the variable is unset. distFilesBesideExecutable() tests for that first, because QDir
// takes an empty path for the current folder.
QString binDir()
{
    return QString::fromLocal8Bit(qgetenv("PLIMZY_BIN_DIR"));
}

// A file that cannot be opened gives the same empty array as an empty file, so callers check the
// content or its size instead of an error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Counts the pixels that let the ground show through at all, and the fully opaque ones.
std::pair<int, int> seeThroughAndOpaque(const QImage &image)
{
    // One common format makes qAlpha() meaningful for every picture: an image without an alpha
    // channel comes out with 255 everywhere and so counts as fully opaque.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int seeThrough = 0, opaque = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(argb.pixel(x, y));
            seeThrough += a < 255;
            opaque += a == 255;
        }
    }
    return { seeThrough, opaque };
}

// Sum of the three channel differences, from 0 to 765; alpha is ignored. For example, (10, 60, 20)
// against (13, 58, 20) gives 3 + 2 + 0 = 5.
int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// What readMp3() found. The other fields describe the whole file only if valid is true, since the
// walk may have stopped early.
struct Mp3Info
{
    bool valid = false;
    int sampleRate = 0;
    bool mono = false;
    int frames = 0; // audio frames, the leading information frame not counted
};

// Walks the MPEG-1 Layer III frames after an optional ID3v2 tag.
Mp3Info readMp3(const QByteArray &data)
{
    // Kilobits per second, indexed by the header's four-bit field. The zeros at both ends mark the
    // values that give no usable frame length, and they end the walk.
    static const int bitrates[] = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0 };
    static const int rates[] = { 44100, 48000, 32000, 0 };
    Mp3Info info;
    qsizetype pos = 0;
    if (data.startsWith("ID3") && data.size() >= 10) {
        const auto b = reinterpret_cast<const uchar *>(data.constData());
        // The tag size is stored in four bytes of seven bits each and leaves out the ten-byte tag
        // header. Bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the frames start at 267.
        pos = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    }
    int count = 0;
    bool firstIsInfo = false;
    while (pos + 4 <= data.size()) {
        const quint32 h = qFromBigEndian<quint32>(data.constData() + pos);
        const bool sync = (h & 0xffe00000u) == 0xffe00000u;
        const bool mpeg1 = ((h >> 19) & 3) == 3;
        const bool layer3 = ((h >> 17) & 3) == 1;
        const int bitrate = bitrates[(h >> 12) & 15];
        const int rate = rates[(h >> 10) & 3];
        // Anything that is not a usable frame header only ends the walk; whether the bytes left
        // over are acceptable is decided after the loop.
        if (!sync || !mpeg1 || !layer3 || bitrate == 0 || rate == 0)
            break;
        const bool frameMono = ((h >> 6) & 3) == 3;
        if (count == 0) {
            info.sampleRate = rate;
            info.mono = frameMono;
            // LAME's information frame: header, 17 bytes of side information, then the tag.
            const QByteArray tag = data.mid(pos + 4 + (frameMono ? 17 : 32), 4);
            // Such a frame carries data about the stream and no sound, so it is taken off the
            // frame count at the end.
            firstIsInfo = tag == "Info" || tag == "Xing";
        } else if (rate != info.sampleRate || frameMono != info.mono) {
            // A change of rate or channel mode in mid-file leaves valid at false, as it is set
            // only after a completed walk.
            return info;
        }
        // Frame length in bytes, header included, plus one if the padding bit is set. At 128
        // kbit/s and 44100 Hz this is 18432000 / 44100, cut to 417, or 418 with padding.
        pos += 144 * bitrate * 1000 / rate + ((h >> 9) & 1);
        ++count;
    }
    info.frames = count - (firstIsInfo ? 1 : 0);
    // The count is tested as well because an empty file would pass the size test: 0 >= -128.
    info.valid = count > 0 && pos >= data.size() - 128; // only an ID3v1 tag may follow the frames
    return info;
}

} // namespace

// Pictures are read from the resources under :/images, sounds and the licence from the folder
// binDir() names. A slot with a _data twin runs once for each row of it.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void backgroundTileRepeatsWithoutSeam();
    void backgroundTileIsDarkGreen();
    void stampAnimation();
    void distFilesBesideExecutable_data();
    void distFilesBesideExecutable();
    void sounds_data();
    void sounds();
    void click();
};

void TestResources::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Chooses the check in pictures(): true for glyphs on a see-through ground, false for pictures
    // that must cover their whole area.
    QTest::addColumn<bool>("alpha");

    QTest::newRow("tile") << ":/images/tile.png" << QSize(50, 50) << false;
    QTest::newRow("appicon") << ":/images/appicon.png" << QSize(256, 256) << true;
    QTest::newRow("appicon-16") << ":/images/appicon-16.png" << QSize(16, 16) << true;
    QTest::newRow("appicon-32") << ":/images/appicon-32.png" << QSize(32, 32) << true;
    QTest::newRow("appicon-48") << ":/images/appicon-48.png" << QSize(48, 48) << true;
    QTest::newRow("menu exit") << ":/images/menu/exit.png" << QSize(16, 16) << true;
    QTest::newRow("menu feedback") << ":/images/menu/feedback.png" << QSize(16, 16) << true;
    QTest::newRow("menu about") << ":/images/menu/about.png" << QSize(16, 16) << true;
    QTest::newRow("menu help") << ":/images/menu/help.png" << QSize(16, 16) << true;
    QTest::newRow("banner") << ":/images/banner.png" << QSize(344, 105) << false;
    QTest::newRow("arrow") << ":/images/arrow.png" << QSize(16, 16) << true;
    QTest::newRow("like") << ":/images/like.png" << QSize(32, 32) << true;
    QTest::newRow("dislike") << ":/images/dislike.png" << QSize(32, 32) << true;
    QTest::newRow("send") << ":/images/send.png" << QSize(24, 24) << true;
    QTest::newRow("close") << ":/images/close.png" << QSize(16, 16) << true;
}

void TestResources::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);

    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(image.size(), size);
    // This only tells that the format has an alpha channel; the pixel counts below show whether
    // the picture makes use of it.
    QCOMPARE(image.hasAlphaChannel(), alpha);

    const auto [seeThrough, opaque] = seeThroughAndOpaque(image);
    if (alpha) {
        // A glyph on a see-through ground: neither blank nor a filled square.
        QVERIFY2(seeThrough > 0, "no see-through pixel");
        // At least a twentieth of the area, in whole numbers: 12 of the 256 pixels of a 16 by 16
        // icon.
        QVERIFY2(opaque >= size.width() * size.height() / 20, "hardly anything drawn");
    } else {
        QCOMPARE(opaque, size.width() * size.height());
    }
}

void TestResources::backgroundTileRepeatsWithoutSeam()
{
    // Where the tile meets its own copy, neighbouring pixels must differ no more than they do
    // inside the tile, or the screen shows a grid.
    const QImage tile(":/images/tile.png");
    QVERIFY(!tile.isNull());
    // The width serves for both directions, which relies on the tile being square, as
    // pictures_data() demands with 50 by 50.
    const int n = tile.width();
    double inside = 0, across = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j + 1 < n; ++j)
            inside += colourDistance(tile.pixel(j, i), tile.pixel(j + 1, i))
                + colourDistance(tile.pixel(i, j), tile.pixel(i, j + 1));
        // The last pixel of row i against its first, and the last of column i against its first:
        // the pairs that touch when tiles are laid side by side.
        across += colourDistance(tile.pixel(n - 1, i), tile.pixel(0, i))
            + colourDistance(tile.pixel(i, n - 1), tile.pixel(i, 0));
    }
    // Turns the sums into means per pair. With n = 50 there are 2 * 50 * 49 = 4900 pairs inside
    // and 2 * 50 = 100 across the edges.
    inside /= 2.0 * n * (n - 1);
    across /= 2.0 * n;
    QVERIFY2(
        across <= 1.5 * inside + 1, qPrintable(QString("seam %1 against %2 inside").arg(across).arg(inside)));
}

void TestResources::backgroundTileIsDarkGreen()
{
    // White, yellow and lime letters must stand out: the ground is dark and green.
    const QImage tile(":/images/tile.png");
    QVERIFY(!tile.isNull());
    double r = 0, g = 0, b = 0, brightest = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QColor c = tile.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            // value() is the largest of the three channels, so the limit below holds for each
            // channel of every pixel, not just for the mean.
            brightest = std::max<double>(brightest, c.value());
        }
    }
    const double count = tile.width() * tile.height();
    r /= count;
    g /= count;
    b /= count;
    // Green must lead both other means by more than 20: means of 20, 70, 30 pass, while 55, 70, 30
    // fail.
    QVERIFY2(g > r + 20 && g > b + 20, qPrintable(QString("mean colour %1 %2 %3").arg(r).arg(g).arg(b)));
    QVERIFY2(brightest < 140, qPrintable(QString("brightest value %1").arg(brightest)));
}

void TestResources::stampAnimation()
{
    QMovie movie(":/images/stamp.gif");
    QVERIFY(movie.isValid());
    QCOMPARE(movie.loopCount(), -1); // forever
    const int frames = movie.frameCount();
    QVERIFY2(frames > 1, qPrintable(QString("%1 frames").arg(frames)));

    // The play window shows the frames from the top-left corner clipped to this rectangle, so
    // nothing may be drawn outside it.
    const QRect shown(0, 0, 241, 249);
    // The movie is never started; it is stepped by hand, so the test waits for no frame delays.
    QVERIFY(movie.jumpToFrame(0));
    for (int i = 0; i < frames; ++i) {
        const QImage frame = movie.currentImage();
        QCOMPARE(frame.size(), QSize(256, 256));
        QVERIFY(frame.hasAlphaChannel());
        const int delay = movie.nextFrameDelay();
        QVERIFY2(delay >= 60 && delay <= 100, qPrintable(QString("frame %1 delay %2 ms").arg(i).arg(delay)));

        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                // Only wholly transparent pixels are passed over; a faint one outside the
                // rectangle fails the test too.
                if (qAlpha(argb.pixel(x, y)) == 0)
                    continue;
                QVERIFY2(shown.contains(x, y),
                    qPrintable(QString("frame %1 draws at %2,%3").arg(i).arg(x).arg(y)));
                ++drawn;
            }
        }
        QVERIFY2(drawn > 2000, qPrintable(QString("frame %1 nearly empty").arg(i)));
        // Half of the shown area is 30004 pixels, so a frame may have from 2001 to 30003 drawn
        // ones.
        QVERIFY2(drawn < 241 * 249 / 2, qPrintable(QString("frame %1 hardly transparent").arg(i)));
        // No step after the last frame, since an endless movie has no further frame but the first.
        if (i + 1 < frames)
            QVERIFY(movie.jumpToNextFrame());
    }
}

void TestResources::distFilesBesideExecutable_data()
{
    QTest::addColumn<QString>("name");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("sound%d.mp3", n) << QString("sound%1.mp3").arg(n);
    QTest::newRow("click.wav") << "click.wav";
    QTest::newRow("license.txt") << "license.txt";
}

void TestResources::distFilesBesideExecutable()
{
    // The build keeps the copies beside the executable equal to the files in the source tree.
    QFETCH(QString, name);
    QVERIFY2(!binDir().isEmpty(), "PLIMZY_BIN_DIR is not set");
    const QByteArray shipped = readAll(QDir(binDir()).filePath(name));
    const QByteArray source = readAll(QDir(PLIMZY_DIST_SOURCE_DIR).filePath(name));
    // Checked before the comparison, because two missing files would both read as empty and
    // compare equal.
    QVERIFY2(!source.isEmpty(), qPrintable(name + " missing in the source tree"));
    QVERIFY2(shipped == source, qPrintable(name + " beside the executable is missing or out of date"));
}

void TestResources::sounds_data()
{
    QTest::addColumn<QString>("name");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("sound%d.mp3", n) << QString("sound%1.mp3").arg(n);
}

void TestResources::sounds()
{
    QFETCH(QString, name);
    const Mp3Info mp3 = readMp3(readAll(QDir(binDir()).filePath(name)));
    QVERIFY2(mp3.valid, "not a clean MPEG-1 Layer III stream");
    QCOMPARE(mp3.sampleRate, 44100);
    QVERIFY(mp3.mono);
    // A key press sound is short; the encoder adds well under 0.1 s of padding.
    const double seconds = mp3.frames * 1152.0 / mp3.sampleRate;
    // A frame of 1152 samples lasts about 26 ms at 44100 Hz, so 12 to 34 frames pass.
    QVERIFY2(seconds >= 0.3 && seconds <= 0.9, qPrintable(QString("%1 s").arg(seconds)));
}

void TestResources::click()
{
    const QByteArray wav = readAll(QDir(binDir()).filePath("click.wav"));
    // A plain header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the
    // data chunk's name and length.
    QVERIFY(wav.size() > 44);
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
    // The chunks are searched for, not expected at fixed offsets, as others may stand before them.
    const qsizetype fmt = wav.indexOf("fmt ");
    QVERIFY(fmt > 0);
    // Skips the chunk's name and length, four bytes each. From here the channel count is at 2, the
    // rate at 4 and the bits per sample at 14.
    const char *f = wav.constData() + fmt + 8;
    QCOMPARE(qFromLittleEndian<quint16>(f), quint16(1)); // PCM
    const int channels = qFromLittleEndian<quint16>(f + 2);
    const int rate = qFromLittleEndian<quint32>(f + 4);
    // The two bytes per sample in the length formula and in the peak loop below depend on this.
    QCOMPARE(qFromLittleEndian<quint16>(f + 14), quint16(16));
    const qsizetype dataChunk = wav.indexOf("data", fmt);
    QVERIFY(dataChunk > 0);
    const quint32 bytes = qFromLittleEndian<quint32>(wav.constData() + dataChunk + 4);
    // The stated length must lie within the file, or the peak loop would read past the end of the
    // array.
    QVERIFY(dataChunk + 8 + bytes <= quint32(wav.size()));
    // For example, 8820 bytes of mono sound at 44100 Hz are 8820 / 88200 = 0.1 s.
    const double seconds = double(bytes) / (rate * channels * 2);
    QVERIFY2(seconds > 0.01 && seconds < 0.2, qPrintable(QString("%1 s").arg(seconds)));

    int peak = 0;
    // Takes the samples of all channels alike. Each is widened to int before abs(), so -32768
    // becomes 32768 and fails the clipping test below.
    for (quint32 i = 0; i + 1 < bytes; i += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + dataChunk + 8 + i))));
    QVERIFY2(peak > 3000, "nearly silent");
    QVERIFY2(peak < 32767, "clipped");
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
