/*
 * Builds the JavaScript the reader runs in its pages. kPlaceFunctions defines one shared
 * vivodePlace object, and TopOfViewScript and ShowPassageScript put it in front of their own
 * calls, so they work even where the injected copy has not run yet. kKeepPlaceScript keeps each
 * history entry's place in history.state through vivodePlace and restores it on Back or Forward.
 * Text from C++ reaches a script only as a JSON-encoded literal, so quotes or line breaks in it
 * cannot end the literal early.
 */
#include "reader/ui/page_scripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A JavaScript string literal of the text (JSON's rules are JavaScript's).
QString JsString(const QString& text)
{
    // Wraps the text in a one-element JSON array and cuts off the brackets: a"b encodes as
    // ["a\"b"], which leaves "a\"b", a quoted JavaScript literal.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

// The guard makes any later evaluation a no-op. firstBelowTop bisects the anchors in document
// order, so it assumes their blocks' bottoms grow down the page. top() gives anchor null at offset
// 0 or when no block lies below the top. It counts chars only when the block starts above the
// view, up to the caret at two pixels below the top. whenReady polls every 30 ms while vivodeReady
// is false and runs f anyway after 100 tries, about three seconds.
const QString kPlaceFunctions = QStringLiteral(R"JS(
if (!window.vivodePlace) {
  window.vivodePlace = (function () {
    function blockOf(node) {
      var b = node;
      while (b.parentElement && window.getComputedStyle(b).display === 'inline') { b = b.parentElement; }
      return b;
    }
    function shownSection() {
      // The book page names its shown section: looking through a large page's sections costs a pass over it.
      if (window.shownSectionElement) { return window.shownSectionElement; }
      var all = document.querySelectorAll('[id=sections]');
      for (var i = 0; i < all.length; i++) { if (all[i].getClientRects().length > 0) { return all[i]; } }
      return document.body;
    }
    function firstBelowTop(anchors) {
      var lo = 0, hi = anchors.length - 1, found = -1;
      while (lo <= hi) {
        var mid = (lo + hi) >> 1;
        if (blockOf(anchors[mid]).getBoundingClientRect().bottom > 1) { found = mid; hi = mid - 1; } else { lo = mid + 1; }
      }
      return found;
    }
    function top() {
      var y = window.scrollY || document.documentElement.scrollTop || (document.body ? document.body.scrollTop : 0) || 0;
      var result = {offset: Math.round(y), anchor: null, chars: 0};
      var root = shownSection();
      var anchors = root ? root.querySelectorAll('a[name]') : [];
      var at = firstBelowTop(anchors);
      if (at < 0 || y <= 0) { return result; }
      var block = blockOf(anchors[at]);
      var box = block.getBoundingClientRect();
      result.anchor = anchors[at].name;
      if (box.top < 0 && document.caretRangeFromPoint) {
        var caret = document.caretRangeFromPoint(Math.max(box.left + 2, 0), 2);
        if (caret && block.contains(caret.startContainer)) {
          var range = document.createRange();
          range.setStart(block, 0);
          range.setEnd(caret.startContainer, caret.startOffset);
          result.chars = range.toString().length;
        }
      }
      return result;
    }
    function show(name, chars) {
      var anchor = document.getElementsByName(name)[0];
      if (!anchor) { return false; }
      var block = blockOf(anchor);
      var y = block.getBoundingClientRect().top;
      var walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
      for (var node = walker.nextNode(), left = chars; node && left > 0; node = walker.nextNode()) {
        if (left < node.data.length) {
          var range = document.createRange();
          range.setStart(node, left);
          range.setEnd(node, left + 1);
          var rects = range.getClientRects();
          if (rects.length > 0) { y = rects[0].top; }
          break;
        }
        left -= node.data.length;
      }
      window.scrollBy(0, y);
      return true;
    }
    // Puts the passage at the top unless it is there already (the same layout as when it was kept: the
    // offset alone gave it, to the pixel).
    function restore(name, chars, offset) {
      if (typeof offset === 'number') { window.scrollTo(0, offset); }
      var now = top();
      if (now.anchor === name && now.chars === chars) { return true; }
      return show(name, chars);
    }
    function whenReady(then) {
      var tries = 0;
      (function wait() {
        if (window.vivodeReady !== false || ++tries > 100) { then(); return; }
        window.setTimeout(wait, 30);
      })();
    }
    return {top: top, show: show, restore: restore, whenReady: whenReady};
  })();
}
)JS");

// Manual scrollRestoration keeps the engine from scrolling back on its own before the passage is
// restored. keep() runs 50 ms after scrolling stops and again on pagehide. It is exposed as
// vivodeKeepPlace so that a section change made without loading can save the current entry first.
// If the anchor is missing or cannot be shown, restore falls back to the bare offset.
const QString kKeepPlaceScript = QStringLiteral(R"JS((function(){
  if (window.history.scrollRestoration) { window.history.scrollRestoration = 'manual'; }
  var state = window.history.state;
  var kept = state && typeof state.vivodeScroll === 'number' ? state : null;
  function keep() {
    try {
      var top = window.vivodePlace.top();
      window.history.replaceState({vivodeScroll: top.offset, vivodeAnchor: top.anchor, vivodeChars: top.chars}, '');
    } catch (e) { }
  }
  var timer = null;
  window.addEventListener('scroll', function () { clearTimeout(timer); timer = setTimeout(keep, 50); });
  window.addEventListener('pagehide', keep);
  window.vivodeKeepPlace = keep;
  function restore(place) {
    if (!(place.vivodeAnchor && window.vivodePlace.restore(place.vivodeAnchor, place.vivodeChars || 0, place.vivodeScroll))) {
      window.scrollTo(0, place.vivodeScroll);
    }
  }
  // A step back or forward between sections of this one page: the page shows the entry's section, then
  // the entry's passage comes back.
  window.addEventListener('popstate', function (event) {
    var place = event.state;
    if (place && typeof place.vivodeScroll === 'number') { restore(place); }
    console.info('vivode: shown without load ' + window.location.href);
  });
  // Only a step back or forward returns to the kept place: a page asked for anew (even the same address) goes
  // where it was asked to.
  var entry = window.performance && performance.getEntriesByType ? performance.getEntriesByType('navigation')[0] : null;
  if (kept === null || !entry || entry.type !== 'back_forward') { return; }
  window.vivodePlace.whenReady(function () { restore(kept); });
})())JS");

// Must stay identical to the text the keep-place script passes to console.info, including the
// trailing space before the address.
const QString kShownWithoutLoadMessage = QStringLiteral("vivode: shown without load ");

// The current entry's place is saved before the new section is shown, so Back returns to it. When
// vivodeShowSection answers null, the script returns -1, which keeps that case apart from the null
// meaning "cannot".
QString ShowSectionInPageScript(const QString& search, const QString& hash)
{
    // The page must have finished its own start: before that, its section is still to be chosen by its load.
    static const QString script = QStringLiteral(R"JS((function(search, hash){
  if (typeof window.vivodeShowSection !== 'function' || window.vivodeReady !== true) { return null; }
  if (typeof window.vivodeKeepPlace === 'function') { window.vivodeKeepPlace(); }
  var shown = window.vivodeShowSection(search, hash);
  return shown === null ? -1 : shown;
})(%1, %2))JS");
    // The two-argument arg fills %1 and %2 in one pass, so a % sequence inside the search text is
    // not substituted again.
    return script.arg(JsString(search), JsString(hash));
}

QString TopOfViewScript()
{
    // The trailing expression is the script's value, so runJavaScript receives the {offset,
    // anchor, chars} object.
    return kPlaceFunctions + QStringLiteral("window.vivodePlace.top();");
}

QString ShowPassageScript(const QString& anchor, int charsIn)
{
    // The null offset makes restore skip scrollTo. It shows the passage only when the top of the
    // view is not already that passage.
    return kPlaceFunctions +
           QStringLiteral("window.vivodePlace.whenReady(function () { window.vivodePlace.restore(%1, %2, null); });")
               .arg(JsString(anchor))
               .arg(charsIn);
}

QString MarkHitScript(const QString& anchor, const std::vector<QString>& characters)
{
    // Each string holds the set of characters that may match one position of the word: {"eé", "a"}
    // matches both "ea" and "éa".
    QJsonArray classes;
    for (const QString& each : characters) {
        classes.append(each);
    }
    // An earlier mark is removed by putting its children back in its place. The search starts at
    // the first text node inside or after the anchor within its block. A match must lie within a
    // single text node, and splitText twice isolates it before it is wrapped in a mark. An empty
    // classes array returns false at once.
    static const QString script = QStringLiteral(R"JS((function(name, classes){
  // A page shown again without loading still holds the mark of an earlier hit.
  var earlier = document.getElementById('vivodeHit');
  if (earlier) { earlier.replaceWith.apply(earlier, Array.prototype.slice.call(earlier.childNodes)); }
  var anchor = document.getElementsByName(name)[0];
  if (!anchor || classes.length === 0) { return false; }
  var line = anchor;
  while (line.parentElement && window.getComputedStyle(line).display === 'inline') { line = line.parentElement; }
  var walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
  var started = false;
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!started && !(anchor.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING) && !anchor.contains(node)) { continue; }
    started = true;
    var text = node.data;
    for (var at = 0; at + classes.length <= text.length; at++) {
      var j = 0;
      while (j < classes.length && classes[j].indexOf(text.charAt(at + j)) >= 0) { j++; }
      if (j < classes.length) { continue; }
      var hit = node.splitText(at);
      hit.splitText(classes.length);
      var mark = document.createElement('mark');
      mark.id = 'vivodeHit';
      hit.parentNode.replaceChild(mark, hit);
      mark.appendChild(hit);
      return true;
    }
  }
  return false;
})(%1, %2))JS");
    // A compact JSON array of strings is already a valid JavaScript array literal, so it is
    // inserted as it is.
    return script.arg(JsString(anchor), QString::fromUtf8(QJsonDocument(classes).toJson(QJsonDocument::Compact)));
}

QString ThemeScript(const QString& css)
{
    // The CSS goes in as a one-element JSON array and is read back as [0], so any characters in it
    // stay inside the literal.
    const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{css}).toJson(QJsonDocument::Compact));
    // An empty string removes the style element. Otherwise the same element is reused and appended
    // to the root only once. If the root does not exist yet, a MutationObserver on the document's
    // children waits for it and disconnects after the first successful apply.
    return QStringLiteral(
               "(function () {\n"
               "  'use strict';\n"
               "  var css = %1[0];\n"
               "  function apply() {\n"
               "    var root = document.documentElement;\n"
               "    if (!root) { return false; }\n"
               "    var style = document.getElementById('vivodeTheme');\n"
               "    if (!css) { if (style) { style.remove(); } return true; }\n"
               "    if (!style) { style = document.createElement('style'); style.id = 'vivodeTheme'; }\n"
               "    style.textContent = css;\n"
               "    if (style.parentNode !== root) { root.appendChild(style); }\n"
               "    return true;\n"
               "  }\n"
               "  if (!apply()) {\n"
               "    var watch = new MutationObserver(function () { if (apply()) { watch.disconnect(); } });\n"
               "    watch.observe(document, {childList: true});\n"
               "  }\n"
               "})();\n")
        .arg(text);
}
