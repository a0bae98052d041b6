<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="windows-1252">
<title>Search results - The Vivode Raruvazudu</title>
<style>
html {
  background: #efe7d6;
}
body {
  font-family: "DejaVu Serif", Georgia, "Times New Roman", serif;
  font-size: 17px;
  line-height: 1.6;
  color: #2e2a24;
  background: #fffdf6;
  max-width: 44em;
  margin: 0 auto;
  padding: 1.5em 2.5em 4em;
  box-shadow: 0 0 18px rgba(80, 60, 30, 0.18);
}
h1 {
  font-weight: normal;
  font-size: 1.8em;
  color: #4a3116;
  margin: 0.4em 0 0.2em;
}
p.summary {
  font-style: italic;
  color: #6b5a44;
  margin: 0 0 1.6em;
  padding-bottom: 0.8em;
  border-bottom: 1px solid #d8c9a8;
}
.results .Title, .results .title {
  font-size: 1.1em;
  font-weight: bold;
  color: #4a3116;
  text-align: left;
  margin: 0 0 0.3em;
  padding: 0;
  border: none;
}
.results p {
  margin: 0 0 0.2em;
  text-align: justify;
}
.HiLite {
  background: #ffe600;
  font-weight: bold;
  padding: 0 0.1em;
}
.goLink {
  text-align: right;
  font-size: 0.85em;
  margin: 0.2em 0 1.6em;
  padding-bottom: 1em;
  border-bottom: 1px dotted #d8c9a8;
}
.goLink a {
  color: #1d5b8c;
  text-decoration: none;
}
.goLink a:hover {
  text-decoration: underline;
}
/* A search may find tens of thousands of lines. Each title, hit line and link block is laid out and painted
   only near the visible part of the page; the others keep an estimated height (their real one once they
   have been seen). */
.results > * {
  content-visibility: auto;
  contain-intrinsic-size: auto 8em;
}
.results > .goLink {
  contain-intrinsic-size: auto 3.6em;
}
.results > .Title, .results > .title {
  contain-intrinsic-size: auto 2em;
}
/* While the page is still arriving only its first ten hits or so (title, line, link) take part in rendering:
   every frame drawn during a long arrival would otherwise place all the hits received so far again. The
   rest joins in one step once the whole page is there (see the script in the head). */
html.arriving .results > :nth-child(n+31) {
  display: none;
}
p.footer {
  margin-top: 3em;
  font-size: 0.8em;
  color: #8a7a62;
  text-align: center;
}
@media print {
  html, body {
    background: #fff;
  }
  body {
    max-width: none;
    padding: 0;
    box-shadow: none;
    font-size: 11pt;
  }
  /* Paper gets every hit, seen on screen or not. */
  .results > * {
    content-visibility: visible;
  }
  /* The links lead nowhere on paper. */
  .results > .goLink {
    display: none;
  }
}
</style>
<script>
(function () {
  'use strict';
  var root = document.documentElement;
  root.classList.add('arriving');
  // Each link is read out by the title of the hit it leads to: "Go to Prophet Zuvezo", not "Go".
  function nameGoLinks() {
    var title = '';
    var entries = document.querySelectorAll('.results > *');
    for (var k = 0; k < entries.length; k++) {
      var entry = entries[k];
      if (entry.classList.contains('Title') || entry.classList.contains('title')) {
        title = entry.textContent.replace(/\s+/g, ' ').trim();
      } else if (entry.classList.contains('goLink')) {
        var link = entry.querySelector('a');
        if (link && title) {
          link.setAttribute('aria-label', 'Go to ' + title);
        }
      }
    }
  }
  document.addEventListener('DOMContentLoaded', function () {
    root.classList.remove('arriving');
    nameGoLinks();
    // Laid out now, before the load event: what waits for it (printing, a search in the page) sees every hit.
    void document.body.offsetHeight;
  });
})();
</script>
</head>
<body>
<h1>Search results</h1>
<p class="summary"><count/> line(s) found for &ldquo;<keyword/>&rdquo;</p>
<div class="results"><result/></div>
<p class="footer">The Vivode Raruvazudu · Vodiduva (Revised by Doduvi)</p>
<script>
(function () {
  'use strict';
  // Printed by the reader's print command, which loads this page with ?print=1.
  if (!/(^|[?&])print=1(&|$)/.test(String(window.location.search || ''))) {
    window.vivodeReady = true;
    return;
  }
  var printed = false;
  function printOnce() {
    if (printed) { return; }
    printed = true;
    try { window.print(); } finally { window.vivodeReady = true; }
  }
  if (document.readyState === 'complete') {
    window.setTimeout(printOnce, 0);
  } else {
    window.addEventListener('load', function () { window.setTimeout(printOnce, 0); });
  }
})();
</script>
</body>
</html>
