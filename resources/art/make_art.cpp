// Draws the program's pictures with QPainter and writes them into a folder:
//
//   make_art <folder>
//
// logo.jpg (400 x 227, baseline JPEG), app_icon*.png, the four 15 x 18 tree
// pictures and the five 24 x 22 toolbar pictures. The tree and toolbar pictures
// are also written at twice the size as <name>@2x.png, which Qt picks on its own
// on screens with a device pixel ratio of 2. Everything is drawn from simple
// shapes; the only outside ingredient is the DejaVu Serif font.
//
// Places on the logo that the program writes over, kept plain here:
//   x 320..400, y 130..160  the version text ("1.0.8 (Beta)", black);
//   x  85..325, y 170..185  the splash window's growing orange bar.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSize>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdio>

namespace {

// Colours shared by several pictures.
const QColor kInk(0x3d, 0x2a, 0x14);
const QColor kPage(0xff, 0xfd, 0xf4);
const QColor kPageShade(0xec, 0xdf, 0xc2);
const QColor kPageLine(0x8a, 0x8a, 0x8a);
const QColor kOutline(0x4a, 0x4a, 0x4a);
const QColor kCoverBlue(0x2c, 0x5a, 0x96);
const QColor kCoverRed(0x9a, 0x2e, 0x22);
const QColor kGold(0xe8, 0xb8, 0x3a);

QImage transparentImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool savePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Tree and toolbar pictures are drawn in the pixels of their normal size, with
// 1-pixel lines on half-pixel centres and fills on whole pixels. Drawn with the
// painter scaled by 2 those lines become 2 pixels wide and still fall on pixel
// edges, so the @2x picture is as crisp as the small one and looks the same.
QImage renderPicture(QSize size, int scale, void (*draw)(QPainter&))
{
    QImage image = transparentImage(size.width() * scale, size.height() * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) {
        p.scale(scale, scale);
    }
    draw(p);
    p.end();
    return image;
}

QPen pen(const QColor& color, qreal width)
{
    QPen p(color, width);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// ---------------------------------------------------------------------------
// Open book, used by the logo and the application icon.
// The book is drawn in a box of 200 x 100 units centred on the origin's x,
// spine at x = 0, from y = 0 (page tops at the spine) to y = 100.
// ---------------------------------------------------------------------------

struct BookStyle {
    QColor cover;
    QColor outline;
    qreal outlineWidth;
    int textLines; // lines of "text" on each page, 0 for none
    qreal lineWidth;
};

QPainterPath pagePath(int side) // side -1: left page, +1: right page
{
    const qreal s = side;
    QPainterPath path;
    path.moveTo(0, 8);
    path.cubicTo(s * 25, -6, s * 65, -8, s * 96, 0);
    path.lineTo(s * 96, 84);
    path.cubicTo(s * 65, 76, s * 25, 78, 0, 92);
    path.closeSubpath();
    return path;
}

void drawOpenBook(QPainter& p, const BookStyle& style)
{
    p.save();
    // Cover showing under the pages.
    QPainterPath cover;
    cover.moveTo(0, 98);
    cover.cubicTo(-25, 84, -65, 84, -100, 92);
    cover.lineTo(-100, 6);
    cover.lineTo(-96, 6);
    cover.lineTo(-96, 84);
    cover.cubicTo(-65, 78, -25, 80, 0, 94);
    cover.cubicTo(25, 80, 65, 78, 96, 84);
    cover.lineTo(96, 6);
    cover.lineTo(100, 6);
    cover.lineTo(100, 92);
    cover.cubicTo(65, 84, 25, 84, 0, 98);
    cover.closeSubpath();
    p.setPen(pen(style.outline, style.outlineWidth));
    p.setBrush(style.cover);
    p.drawPath(cover);

    // Page edges (a few sheets seen from the side) under each page.
    for (int side : {-1, 1}) {
        const qreal s = side;
        QPainterPath edge;
        edge.moveTo(0, 92);
        edge.cubicTo(s * 25, 78, s * 65, 76, s * 96, 84);
        edge.lineTo(s * 96, 88);
        edge.cubicTo(s * 65, 80, s * 25, 82, 0, 96);
        edge.closeSubpath();
        p.setBrush(kPageShade);
        p.drawPath(edge);
    }

    // The two pages, shaded toward the spine.
    for (int side : {-1, 1}) {
        QLinearGradient g(QPointF(side * 96, 0), QPointF(0, 0));
        g.setColorAt(0.0, kPage);
        g.setColorAt(0.75, kPage);
        g.setColorAt(1.0, kPageShade);
        p.setBrush(g);
        p.setPen(pen(style.outline, style.outlineWidth));
        p.drawPath(pagePath(side));
    }

    // Lines of text following the curve of the page.
    if (style.textLines > 0) {
        p.setPen(pen(QColor(0xa8, 0x95, 0x72), style.lineWidth));
        p.setBrush(Qt::NoBrush);
        for (int side : {-1, 1}) {
            const qreal s = side;
            for (int i = 0; i < style.textLines; ++i) {
                const qreal t = (i + 1.0) / (style.textLines + 1.0);
                const qreal y = 8 + t * 74;
                QPainterPath line;
                const qreal inner = 12, outer = 84;
                const qreal lift = 12 * (1.0 - t) + 4;
                line.moveTo(s * inner, y + 2);
                line.cubicTo(s * 35, y - lift * 0.6, s * 60, y - lift * 0.55,
                             s * (i == style.textLines - 1 ? 55 : outer), y - lift * 0.2 - 2);
                p.drawPath(line);
            }
        }
    }
    // Spine.
    p.setPen(pen(style.outline, style.outlineWidth));
    p.drawLine(QPointF(0, 8), QPointF(0, 92));
    p.restore();
}

QPainterPath flamePath()
{
    // A flame 24 units wide and 44 tall, base centre at the origin.
    QPainterPath path;
    path.moveTo(0, -44);
    path.cubicTo(4, -30, 14, -22, 12, -10);
    path.cubicTo(11, -3, 6, 0, 0, 0);
    path.cubicTo(-6, 0, -11, -3, -12, -10);
    path.cubicTo(-14, -22, -4, -30, 0, -44);
    return path;
}

void drawFlame(QPainter& p, qreal scale)
{
    p.save();
    p.scale(scale, scale);
    QRadialGradient g(QPointF(0, -10), 30, QPointF(0, -6));
    g.setColorAt(0.0, QColor(0xff, 0xfb, 0xd8));
    g.setColorAt(0.35, QColor(0xff, 0xd8, 0x5a));
    g.setColorAt(1.0, QColor(0xe8, 0x7a, 0x1c));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(flamePath());
    p.restore();
}

// ---------------------------------------------------------------------------
// Logo, 400 x 227
// ---------------------------------------------------------------------------

QImage drawLogo()
{
    QImage image(400, 227, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Parchment background.
    QLinearGradient bg(0, 0, 0, 227);
    bg.setColorAt(0.0, QColor(0xfc, 0xf8, 0xee));
    bg.setColorAt(1.0, QColor(0xf2, 0xe6, 0xcc));
    p.fillRect(image.rect(), bg);

    // Warm light around the emblem.
    QRadialGradient glow(QPointF(200, 118), 95);
    glow.setColorAt(0.0, QColor(255, 226, 140, 150));
    glow.setColorAt(0.6, QColor(255, 236, 180, 50));
    glow.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(200, 118), 95, 95);

    // Title.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(27);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kInk);
    p.drawText(QRectF(0, 14, 400, 36), Qt::AlignHCenter | Qt::AlignBaseline | Qt::AlignVCenter,
               QStringLiteral("The Vivode Raruvazudu"));

    // Ornamental rule with a small diamond.
    QLinearGradient rule(80, 0, 320, 0);
    rule.setColorAt(0.0, QColor(0x9a, 0x7a, 0x48, 0));
    rule.setColorAt(0.5, QColor(0x9a, 0x7a, 0x48, 255));
    rule.setColorAt(1.0, QColor(0x9a, 0x7a, 0x48, 0));
    p.setPen(QPen(QBrush(rule), 1.2));
    p.drawLine(QPointF(80, 56.5), QPointF(188, 56.5));
    p.drawLine(QPointF(212, 56.5), QPointF(320, 56.5));
    QPainterPath diamond;
    diamond.moveTo(200, 51.5);
    diamond.lineTo(205, 56.5);
    diamond.lineTo(200, 61.5);
    diamond.lineTo(195, 56.5);
    diamond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x7a, 0x48));
    p.drawPath(diamond);

    // Subtitle.
    QFont subtitle(QStringLiteral("DejaVu Serif"));
    subtitle.setPixelSize(14);
    subtitle.setItalic(true);
    p.setFont(subtitle);
    p.setPen(QColor(0x6b, 0x4f, 0x2a));
    p.drawText(QRectF(0, 64, 400, 22), Qt::AlignCenter, QStringLiteral("Vodiduva (Revised by Doduvi)"));

    // Emblem: a flame over an open book.
    p.save();
    p.translate(200, 112);
    p.scale(0.62, 0.52);
    drawOpenBook(p, BookStyle{QColor(0x7b, 0x2f, 0x1e), QColor(0x5a, 0x3c, 0x1c), 2.4, 6, 2.2});
    p.restore();
    p.save();
    p.translate(200, 114);
    drawFlame(p, 0.6);
    p.restore();

    // The river along the bottom edge: three soft bands of waves.
    const struct {
        qreal top;
        qreal amplitude;
        qreal phase;
        QColor color;
    } waves[] = {
        {196, 3.0, 0.0, QColor(0x9c, 0xc3, 0xd6, 150)},
        {204, 3.5, 1.7, QColor(0x5f, 0x9a, 0xbb, 170)},
        {213, 3.0, 3.1, QColor(0x2f, 0x6a, 0x93, 200)},
    };
    for (const auto& w : waves) {
        QPainterPath band;
        band.moveTo(0, 227);
        for (int x = 0; x <= 400; x += 4) {
            band.lineTo(x, w.top + w.amplitude * std::sin(x / 23.0 + w.phase));
        }
        band.lineTo(400, 227);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(w.color);
        p.drawPath(band);
    }
    p.end();
    return image;
}

bool saveBaselineJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Application icon: a cream open book on a blue rounded square. Drawn afresh
// for every size so that small sizes stay crisp; small sizes drop the detail.
// ---------------------------------------------------------------------------

QImage drawIcon(int size)
{
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // Background tile.
    const qreal inset = size >= 32 ? s / 32.0 : 0.0;
    QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
    QLinearGradient bg(0, 0, 0, s);
    bg.setColorAt(0.0, QColor(0x2f, 0x6a, 0x9e));
    bg.setColorAt(1.0, QColor(0x1a, 0x3f, 0x66));
    p.setPen(size >= 32 ? QPen(QColor(0x12, 0x2e, 0x4c), s / 128.0) : Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(tile, s * 0.18, s * 0.18);

    if (size >= 48) {
        // Glow and flame above the book.
        QRadialGradient glow(QPointF(s / 2, s * 0.36), s * 0.36);
        glow.setColorAt(0.0, QColor(255, 220, 120, 120));
        glow.setColorAt(1.0, QColor(255, 220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(s / 2, s * 0.36), s * 0.36, s * 0.36);
        p.save();
        p.translate(s / 2, s * 0.43);
        drawFlame(p, s / 256.0 * 1.5);
        p.restore();
        p.save();
        p.translate(s / 2, s * 0.44);
        p.scale(s / 256.0 * 1.05, s / 256.0 * 1.05);
        const int lines = size >= 128 ? 5 : 3;
        drawOpenBook(
            p, BookStyle{QColor(0x8a, 0x2c, 0x1c), QColor(0x3a, 0x2a, 0x18), 256.0 / s * 1.6, lines, 256.0 / s * 1.3});
        p.restore();
        return image;
    }

    // Small sizes: the book alone, larger in the tile, pixel-aligned.
    const qreal u = s / 16.0; // one "pixel" of the 16 px design
    p.save();
    p.scale(u, u);
    // Pages.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x2c, 0x1c));
    QPainterPath cover;
    cover.moveTo(1, 4);
    cover.lineTo(8, 5);
    cover.lineTo(15, 4);
    cover.lineTo(15, 13);
    cover.lineTo(8, 14.5);
    cover.lineTo(1, 13);
    cover.closeSubpath();
    p.drawPath(cover);
    p.setBrush(kPage);
    QPainterPath left;
    left.moveTo(2, 3);
    left.cubicTo(4, 2.4, 6, 2.6, 7.6, 4);
    left.lineTo(7.6, 13.2);
    left.cubicTo(6, 12, 4, 11.8, 2, 12.2);
    left.closeSubpath();
    p.drawPath(left);
    p.drawPath(QTransform(-1, 0, 0, 1, 16, 0).map(left));
    // Spine, two device pixels wide on the tile's centre line so that it stays crisp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x2a, 0x18));
    p.drawRect(QRectF(8 - 1 / u, 4.2, 2 / u, 9.6));
    if (size >= 24) {
        p.setPen(QPen(QColor(0xa8, 0x95, 0x72), 0.6));
        for (qreal y : {6.0, 8.0, 10.0}) {
            p.drawLine(QPointF(3.2, y - 0.3), QPointF(6.6, y + 0.1));
            p.drawLine(QPointF(9.4, y + 0.1), QPointF(12.8, y - 0.3));
        }
    }
    p.restore();
    return image;
}

// ---------------------------------------------------------------------------
// Tree pictures, 15 x 18 (and 30 x 36 at @2x)
// ---------------------------------------------------------------------------

void drawClosedBook(QPainter& p)
{
    // Page block showing at the right and bottom.
    p.setPen(pen(QColor(0x7a, 0x6a, 0x50), 1));
    p.setBrush(kPage);
    p.drawRect(QRectF(3.5, 3.5, 9, 13));
    p.setPen(pen(QColor(0xc8, 0xbc, 0xa4), 1));
    p.drawLine(QPointF(4.5, 15.5), QPointF(11.5, 15.5));
    // Cover.
    QLinearGradient g(2, 0, 12, 0);
    g.setColorAt(0.0, kCoverRed.darker(130));
    g.setColorAt(0.3, kCoverRed);
    g.setColorAt(1.0, kCoverRed.lighter(115));
    p.setPen(pen(kCoverRed.darker(170), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 10, 13), 1, 1);
    // Spine band and title plate.
    p.setPen(pen(kCoverRed.darker(160), 1));
    p.drawLine(QPointF(3.5, 2), QPointF(3.5, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(5, 4, 5, 3));
    p.setBrush(kGold.darker(120));
    p.drawRect(QRectF(5, 11, 5, 1));
}

void drawOpenBookSmall(QPainter& p)
{
    // Cover under the pages.
    QPainterPath cover;
    cover.moveTo(0.5, 5);
    cover.lineTo(0.5, 15.5);
    cover.lineTo(6.5, 15.5);
    cover.lineTo(7.5, 16.5);
    cover.lineTo(8.5, 15.5);
    cover.lineTo(14.5, 15.5);
    cover.lineTo(14.5, 5);
    p.setPen(pen(kCoverBlue.darker(150), 1));
    p.setBrush(kCoverBlue);
    p.drawPath(cover);
    // Pages.
    QPainterPath left;
    left.moveTo(7.5, 5);
    left.cubicTo(6, 3.6, 3.5, 3.2, 1.5, 3.5);
    left.lineTo(1.5, 14.5);
    left.cubicTo(3.5, 14.2, 6, 14.4, 7.5, 15.5);
    left.closeSubpath();
    QPainterPath right = QTransform(-1, 0, 0, 1, 15, 0).map(left);
    p.setPen(pen(QColor(0x6a, 0x6a, 0x6a), 1));
    p.setBrush(kPage);
    p.drawPath(left);
    p.drawPath(right);
    // Text lines.
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1));
    for (int y : {6, 8, 10, 12}) {
        p.drawLine(QPointF(3, y + 0.5), QPointF(6, y + 0.5));
        p.drawLine(QPointF(9, y + 0.5), QPointF(12, y + 0.5));
    }
}

void drawSheet(QPainter& p, const QRectF& r, int lines)
{
    // A sheet of paper with a folded top-right corner; r is in pixel edges.
    const qreal fold = 4;
    QPainterPath sheet;
    sheet.moveTo(r.left() + 0.5, r.top() + 0.5);
    sheet.lineTo(r.right() - fold - 0.5, r.top() + 0.5);
    sheet.lineTo(r.right() - 0.5, r.top() + fold + 0.5);
    sheet.lineTo(r.right() - 0.5, r.bottom() - 0.5);
    sheet.lineTo(r.left() + 0.5, r.bottom() - 0.5);
    sheet.closeSubpath();
    p.setPen(pen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold - 0.5, r.top() + 0.5);
    corner.lineTo(r.right() - fold - 0.5, r.top() + fold + 0.5);
    corner.lineTo(r.right() - 0.5, r.top() + fold + 0.5);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawPath(corner);
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + 6.5 + 2 * i;
        const qreal right = (i == 0) ? r.right() - fold - 1.5 : r.right() - 2.5;
        p.drawLine(QPointF(r.left() + 2.5, y),
                   QPointF(i == lines - 1 ? r.left() + (right - r.left()) * 0.6 : right, y));
    }
}

void drawSheetPicture(QPainter& p)
{
    drawSheet(p, QRectF(1, 0, 13, 18), 5);
}

void drawSheetArrowPicture(QPainter& p)
{
    drawSheet(p, QRectF(0, 0, 12, 18), 3);
    // Green arrow pointing right across the lower part of the sheet.
    QPainterPath arrow;
    arrow.moveTo(3.5, 11.5);
    arrow.lineTo(9.5, 11.5);
    arrow.lineTo(9.5, 8.5);
    arrow.lineTo(14.5, 13.5);
    arrow.lineTo(9.5, 18 - 0.5);
    arrow.lineTo(9.5, 15.5);
    arrow.lineTo(3.5, 15.5);
    arrow.closeSubpath();
    QLinearGradient g(0, 8, 0, 18);
    g.setColorAt(0.0, QColor(0x6c, 0xd0, 0x5a));
    g.setColorAt(1.0, QColor(0x2a, 0x8f, 0x2a));
    p.setPen(pen(QColor(0x1c, 0x5e, 0x1c), 1));
    p.setBrush(g);
    p.drawPath(arrow);
}

// ---------------------------------------------------------------------------
// Toolbar pictures, 24 x 22 (and 48 x 44 at @2x)
// ---------------------------------------------------------------------------

// A pencil lying along a direction, its point at `tip`; angle in degrees
// (0 points the body to the right of the tip), length and width in pixels.
void drawPencil(QPainter& p, QPointF tip, qreal angle, qreal length, qreal width)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    const qreal h = width / 2;
    const qreal cone = width * 1.3;
    const QPen outline = pen(QColor(0x4a, 0x3a, 0x20), 0.9);
    // Wood cone and graphite point.
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -h);
    wood.lineTo(cone, h);
    wood.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(0xf0, 0xcf, 0x98));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(cone * 0.38, -h * 0.38);
    lead.lineTo(cone * 0.38, h * 0.38);
    lead.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawPath(lead);
    // Body.
    const qreal bodyEnd = length - width * 1.2;
    QLinearGradient g(0, -h, 0, h);
    g.setColorAt(0.0, QColor(0xff, 0xe0, 0x6a));
    g.setColorAt(0.5, QColor(0xf5, 0xc2, 0x1c));
    g.setColorAt(1.0, QColor(0xc9, 0x8e, 0x0c));
    p.setPen(outline);
    p.setBrush(g);
    p.drawRect(QRectF(cone, -h, bodyEnd - cone, width));
    // Metal band and eraser.
    p.setBrush(QColor(0xc0, 0xc0, 0xc8));
    p.drawRect(QRectF(bodyEnd, -h, width * 0.5, width));
    p.setBrush(QColor(0xf2, 0x8c, 0x9a));
    p.drawRoundedRect(QRectF(bodyEnd + width * 0.5, -h, width * 0.7, width), 1, 1);
    p.restore();
}

void drawPrinter(QPainter& p)
{
    // Paper going in at the back.
    p.setPen(pen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 1.5, 11, 8));
    // Body.
    QLinearGradient body(0, 7, 0, 17);
    body.setColorAt(0.0, QColor(0xe6, 0xe6, 0xe6));
    body.setColorAt(1.0, QColor(0x9c, 0x9c, 0x9c));
    p.setPen(pen(QColor(0x4a, 0x4a, 0x4a), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1.5, 7.5, 21, 9), 2, 2);
    // Slot and light.
    p.setPen(pen(QColor(0x4a, 0x4a, 0x4a), 1));
    p.drawLine(QPointF(5.5, 13.5), QPointF(18.5, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xc8, 0x3c));
    p.drawEllipse(QPointF(19, 10), 1.2, 1.2);
    // Printed sheet coming out at the front.
    p.setPen(pen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 13.5, 13, 7));
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1));
    p.drawLine(QPointF(7.5, 16.5), QPointF(16.5, 16.5));
    p.drawLine(QPointF(7.5, 18.5), QPointF(13.5, 18.5));
}

void drawMagnifier(QPainter& p)
{
    // Handle.
    p.setPen(pen(QColor(0x3a, 0x2a, 0x1a), 4.2));
    p.drawLine(QPointF(15, 13.5), QPointF(21, 19.5));
    p.setPen(pen(QColor(0x8a, 0x5a, 0x2a), 2.2));
    p.drawLine(QPointF(16, 14.5), QPointF(20.6, 19.1));
    // Lens.
    QRadialGradient glass(QPointF(8, 7), 8);
    glass.setColorAt(0.0, QColor(0xf4, 0xfb, 0xff));
    glass.setColorAt(1.0, QColor(0xa8, 0xd2, 0xee));
    p.setPen(pen(QColor(0x50, 0x58, 0x60), 2));
    p.setBrush(glass);
    p.drawEllipse(QPointF(10, 9), 6.5, 6.5);
    // Highlight.
    p.setPen(pen(QColor(255, 255, 255, 230), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 5, 8, 8), 100 * 16, 70 * 16);
}

void drawFlag(QPainter& p)
{
    // Waving cloth.
    QPainterPath cloth;
    cloth.moveTo(6, 2.5);
    cloth.cubicTo(10, 0.5, 14, 5, 21.5, 2.5);
    cloth.lineTo(21.5, 12.5);
    cloth.cubicTo(14, 15, 10, 10.5, 6, 12.5);
    cloth.closeSubpath();
    QLinearGradient g(6, 0, 22, 0);
    g.setColorAt(0.0, QColor(0xe2, 0x3a, 0x2a));
    g.setColorAt(0.5, QColor(0xc4, 0x22, 0x18));
    g.setColorAt(1.0, QColor(0xe8, 0x4a, 0x36));
    p.setPen(pen(QColor(0x7a, 0x12, 0x0c), 1));
    p.setBrush(g);
    p.drawPath(cloth);
    // Pole with a knob.
    p.setPen(pen(QColor(0x4a, 0x4a, 0x4a), 2));
    p.drawLine(QPointF(5, 2.5), QPointF(5, 20.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(5, 1.6), 1.5, 1.5);
}

void drawPencilPad(QPainter& p)
{
    // Grey pad with ruled lines and a dark binding.
    QLinearGradient pad(0, 3, 0, 21);
    pad.setColorAt(0.0, QColor(0xdc, 0xdc, 0xdc));
    pad.setColorAt(1.0, QColor(0xbc, 0xbc, 0xbc));
    p.setPen(pen(QColor(0x5a, 0x5a, 0x5a), 1));
    p.setBrush(pad);
    p.drawRect(QRectF(2.5, 3.5, 15, 17));
    p.setBrush(QColor(0x5a, 0x5a, 0x5a));
    p.drawRect(QRectF(2.5, 2.5, 15, 2));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    for (int y : {8, 11, 14, 17}) {
        p.drawLine(QPointF(4.5, y + 0.5), QPointF(15.5, y + 0.5));
    }
    // Pencil lying across it.
    drawPencil(p, QPointF(6.5, 18.5), -45, 20, 4);
}

void drawPencilSheet(QPainter& p)
{
    drawSheet(p, QRectF(1, 0, 14, 22), 5);
    // Writing that ends at the pencil's point.
    QPainterPath writing;
    writing.moveTo(3.5, 18.5);
    writing.cubicTo(4.5, 16.5, 5.5, 16.5, 6, 18);
    writing.cubicTo(6.5, 19.5, 7.5, 19.5, 8, 17.5);
    writing.cubicTo(8.5, 16, 9.5, 16, 10, 17.5);
    p.setPen(pen(QColor(0x1d, 0x4f, 0x91), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(writing);
    drawPencil(p, QPointF(10.2, 17.6), -50, 17, 3.6);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art <folder>\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Serif"))) {
        std::fprintf(stderr, "the DejaVu Serif font is not installed (Debian: fonts-dejavu-core)\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 1;
    }

    bool ok = saveBaselineJpeg(drawLogo(), out.filePath(QStringLiteral("logo.jpg")));
    ok = savePng(drawIcon(256), out.filePath(QStringLiteral("app_icon.png"))) && ok;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        ok = savePng(drawIcon(size), out.filePath(QStringLiteral("app_icon_%1.png").arg(size))) && ok;
    }
    const QSize treeSize(15, 18);
    const QSize toolbarSize(24, 22);
    const struct {
        const char* name; // without ".png"
        QSize size;
        void (*draw)(QPainter&);
    } pictures[] = {
        {"tree_1_closed_book", treeSize, drawClosedBook},
        {"tree_2_open_book", treeSize, drawOpenBookSmall},
        {"tree_3_sheet", treeSize, drawSheetPicture},
        {"tree_4_sheet_arrow", treeSize, drawSheetArrowPicture},
        {"toolbar_1_printer", toolbarSize, drawPrinter},
        {"toolbar_2_magnifier", toolbarSize, drawMagnifier},
        {"toolbar_3_flag", toolbarSize, drawFlag},
        {"toolbar_4_pencil_pad", toolbarSize, drawPencilPad},
        {"toolbar_5_pencil_sheet", toolbarSize, drawPencilSheet},
    };
    for (const auto& picture : pictures) {
        const QString name = QString::fromLatin1(picture.name);
        for (int scale : {1, 2}) {
            const QString file = name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale));
            ok = savePng(renderPicture(picture.size, scale, picture.draw), out.filePath(file)) && ok;
        }
    }
    return ok ? 0 : 1;
}
