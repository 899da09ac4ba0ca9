// The practice page driven in Debian's Chromium as a student uses it: every answer's verdict,
// reason and explanation against the data of barem.json that --grila writes for the same
// seed, the score, the keys a-d alone, the progress kept across a reload and cleared by
// "Începe din nou", the phone's width without sideways scrolling, and no request leaving the
// page.
//
//   node practice_test.js PAGE.html BAREM.json FIGURES.html FIGURES-BAREM.json OUT_FOLDER
//
// PAGE: 6 tests of the default mix, BAREM its class's barem.json; FIGURES: tests of kinds that
// show drawings, matrices and long lists, with theirs. Exit code 1 at the first failure.
'use strict';
const fs = require('fs');
const path = require('path');
const assert = require('assert/strict');
const puppeteer = require('puppeteer-core');

const [pageFile, baremFile, figuresFile, figuresBaremFile, outFolder] = process.argv.slice(2);
const letters = ['a', 'b', 'c', 'd'];
const points = 4;

// The data the page holds, read from its file as a browser reads it.
function pageData(file) {
  const html = fs.readFileSync(file, 'utf8');
  const match = html.match(/<script type="application\/json" id="date">([^]*?)<\/script>/);
  assert.ok(match, file + ': no data');
  assert.ok(!match[1].includes('<'), file + ': a < inside the data');
  return JSON.parse(match[1]);
}

function counted(n, one, many) {
  if (n === 0) return 'niciun ' + one;
  if (n === 1) return '1 ' + one;
  return n + (n % 100 === 0 || n % 100 >= 20 ? ' de ' : ' ') + many;
}

async function text(page, selector) {
  return page.$eval(selector, (e) => e.textContent);
}

// The verdict of item i (0-based) of the test shown: its status, the reason and the
// explanation, and the letter marked right.
async function verdict(page, i) {
  return page.$eval('#item-' + (i + 1), (box) => ({
    status: box.querySelector('.verdict .stare')?.textContent,
    reason: box.querySelector('.verdict .motiv')?.textContent ?? null,
    explanation: box.querySelector('.verdict .explicatie')?.textContent,
    marked: [...box.querySelectorAll('.varianta.corecta')].map((b) => b.dataset.litera),
  }));
}

async function scoreLine(page) {
  return text(page, '#punctaj');
}

function expectedScore(score, answered, items) {
  return 'Punctaj: ' + counted(score, 'punct', 'puncte') + ' din ' + items * points + '; ' +
         answered + ' din ' + counted(items, 'item', 'itemi') + ' au răspuns.';
}

// A wrong letter of an item, a different one from item to item.
function wrongLetter(item, i) {
  const wrong = letters.filter((l) => l !== item.corect);
  return wrong[i % wrong.length];
}

async function checkShownTest(page, t, total) {
  assert.equal(await text(page, '#titlu-test'), 'Testul ' + (t + 1) + ' din ' + total);
}

// Every item: a wrong option first (its reason is that option's error, the right option is
// shown with its explanation, the score does not move), then the right one.
async function answerWrongThenRight(page, test, t, total) {
  await checkShownTest(page, t, total);
  const items = test.itemi;
  for (let i = 0; i < items.length; i++) {
    const item = items[i];
    const wrong = wrongLetter(item, i);
    await page.click('#item-' + (i + 1) + ' [data-litera="' + wrong + '"]');
    let seen = await verdict(page, i);
    assert.equal(seen.status, 'Greșit.');
    assert.equal(seen.reason, item.greseli[wrong], 'test ' + (t + 1) + ' item ' + (i + 1));
    assert.equal(seen.explanation, item.explicatie);
    assert.deepEqual(seen.marked, [item.corect]);
    assert.equal(await scoreLine(page), expectedScore(0, i + 1, items.length));
    await page.click('#item-' + (i + 1) + ' [data-litera="' + item.corect + '"]');
    seen = await verdict(page, i);
    assert.equal(seen.status, 'Corect, dar punctajul rămâne cel al primei alegeri.');
    assert.equal(seen.reason, null);
    assert.equal(seen.explanation, item.explicatie);
    assert.equal(await scoreLine(page), expectedScore(0, i + 1, items.length));
  }
  assert.equal(await text(page, '#incheiat'),
               'Testul ' + (t + 1) + ' s-a încheiat: niciun punct din ' + items.length * points + '.');
}

// Right first at the even items, wrong at the odd ones; the score after each.
async function answerMixed(page, test, t, total, choices) {
  await checkShownTest(page, t, total);
  let score = 0;
  for (let i = 0; i < test.itemi.length; i++) {
    const item = test.itemi[i];
    const letter = i % 2 === 0 ? item.corect : wrongLetter(item, i);
    choices.push([t, i, letter]);
    await page.click('#item-' + (i + 1) + ' [data-litera="' + letter + '"]');
    const seen = await verdict(page, i);
    if (letter === item.corect) {
      score += points;
      assert.equal(seen.status, 'Corect!');
      assert.equal(seen.reason, null);
    } else {
      assert.equal(seen.status, 'Greșit.');
      assert.equal(seen.reason, item.greseli[letter]);
    }
    assert.equal(seen.explanation, item.explicatie);
    assert.equal(await scoreLine(page), expectedScore(score, i + 1, test.itemi.length));
  }
  return score;
}

// The keyboard alone: Tab to "Testul următor", Enter, then the keys a-d, each going to the
// first item still without an answer; the last two answered wrong.
async function answerByKeys(page, test, t, total, choices) {
  for (let presses = 0; presses < 12; presses++) {
    if (await page.evaluate(() => document.activeElement.id) === 'urmator') break;
    await page.keyboard.press('Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'urmator');
  await page.keyboard.press('Enter');
  await checkShownTest(page, t, total);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'titlu-test');
  let score = 0;
  const items = test.itemi;
  for (let i = 0; i < items.length; i++) {
    const item = items[i];
    const letter = i < items.length - 2 ? item.corect : wrongLetter(item, i);
    choices.push([t, i, letter]);
    await page.keyboard.press(letter);
    const seen = await verdict(page, i);
    assert.equal(seen.status, letter === item.corect ? 'Corect!' : 'Greșit.');
    assert.equal(seen.reason, letter === item.corect ? null : item.greseli[letter]);
    score += letter === item.corect ? points : 0;
    assert.equal(await scoreLine(page), expectedScore(score, i + 1, items.length));
  }
  return score;
}

// The summary's lines of what to practise, worked out from the choices made.
function expectedKinds(tests, choices) {
  const counts = new Map();
  for (const [t, i, letter] of choices) {
    const item = tests[t].itemi[i];
    const c = counts.get(item.tip) || { wrong: 0, all: 0 };
    c.all++;
    if (letter !== item.corect) c.wrong++;
    counts.set(item.tip, c);
  }
  return [...counts].filter(([, c]) => c.wrong > 0)
    .sort(([x, a], [y, b]) => b.wrong - a.wrong || b.wrong / b.all - a.wrong / a.all ||
                              (x < y ? -1 : 1))
    .map(([kind, c]) => kind);
}

async function checkNoSidewaysScroll(page, where) {
  const widths = await page.evaluate(() => [document.documentElement.scrollWidth,
                                            window.innerWidth]);
  assert.ok(widths[0] <= widths[1], where + ': the page is ' + widths[0] + ' px wide in ' +
            widths[1]);
}

async function main() {
  const data = pageData(pageFile);
  // The page's tests are barem.json's, whole.
  assert.deepEqual(data.barem, JSON.parse(fs.readFileSync(baremFile, 'utf8')));
  assert.deepEqual(pageData(figuresFile).barem,
                   JSON.parse(fs.readFileSync(figuresBaremFile, 'utf8')));
  const tests = data.barem.variante;

  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions'],
  });
  const requests = [];
  const pageErrors = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true,
                             hasTouch: true });
    await page.setRequestInterception(true);
    const allowed = new Set(['file://' + path.resolve(pageFile),
                             'file://' + path.resolve(figuresFile)]);
    page.on('request', (request) => {
      if (request.isNavigationRequest() && allowed.has(request.url())) return request.continue();
      requests.push(request.url());
      return request.abort();
    });
    page.on('pageerror', (error) => pageErrors.push(String(error)));
    page.on('dialog', (dialog) => dialog.accept());
    await page.goto('file://' + path.resolve(pageFile));

    // Real buttons, a live verdict, and nothing done yet.
    assert.equal(await page.$$eval('.varianta', (b) => b.every((x) => x.tagName === 'BUTTON' &&
                                                               x.type === 'button')), true);
    assert.equal(await page.$$eval('.verdict', (v) => v.every((x) =>
      x.getAttribute('aria-live') === 'polite')), true);
    assert.equal(await text(page, '#rezumat p'), 'Niciun test încheiat încă.');
    assert.equal(await page.$eval('#urmator', (b) => b.disabled), true);

    const choices = [];
    const scores = [];
    for (let t = 0; t < 2; t++) {
      await answerWrongThenRight(page, tests[t], t, tests.length);
      tests[t].itemi.forEach((item, i) => choices.push([t, i, wrongLetter(item, i)]));
      scores.push(0);
      await page.click('#urmator');
    }
    scores.push(await answerMixed(page, tests[2], 2, tests.length, choices));
    assert.equal(await text(page, '#incheiat'), 'Testul 3 s-a încheiat: ' +
                 counted(scores[2], 'punct', 'puncte') + ' din ' + 5 * points + '.');
    scores.push(await answerByKeys(page, tests[3], 3, tests.length, choices));
    await checkNoSidewaysScroll(page, 'test 4');
    // The phone's screen on the last item, answered wrong: the picture of the guide.
    await page.$eval('#item-5', (box) => box.scrollIntoView());
    const picture = await page.screenshot({ path: path.join(outFolder, 'telefon.png') });
    assert.deepEqual([picture.readUInt32BE(16), picture.readUInt32BE(20)], [360, 740]);

    // A reload keeps everything: the test shown, its marks, the summary.
    await page.reload();
    await checkShownTest(page, 3, tests.length);
    for (let i = 0; i < tests[3].itemi.length; i++)
      assert.deepEqual((await verdict(page, i)).marked, [tests[3].itemi[i].corect]);
    assert.equal(await scoreLine(page), expectedScore(scores[3], 5, 5));
    const rows = await page.$$eval('#rezumat tbody tr', (r) => r.map((x) => x.textContent));
    assert.deepEqual(rows, scores.map((s, t) => (t + 1) + counted(s, 'punct', 'puncte') +
                                                ' din ' + 5 * points));
    const kinds = await page.$$eval('#rezumat .de-exersat li', (l) => l.map((x) => x.textContent));
    assert.deepEqual(kinds.map((k) => k.split(' ')[0]), expectedKinds(tests, choices));

    // "Începe din nou" clears the progress, for good.
    await page.click('#din-nou');
    await checkShownTest(page, 0, tests.length);
    assert.equal(await text(page, '#rezumat p'), 'Niciun test încheiat încă.');
    await page.reload();
    await checkShownTest(page, 0, tests.length);
    assert.equal(await page.$$eval('.verdict', (v) => v.every((x) => x.textContent === '')), true);

    // Every test of the page with drawings and matrices fits the phone's width.
    await page.goto('file://' + path.resolve(figuresFile));
    const figureTests = pageData(figuresFile).barem.variante;
    for (let t = 0; t < figureTests.length; t++) {
      await checkShownTest(page, t, figureTests.length);
      assert.ok(await page.$$eval('#test svg, #test table.matrice', (f) => f.length) > 0);
      await checkNoSidewaysScroll(page, 'figures, test ' + (t + 1));
      for (let i = 0; i < figureTests[t].itemi.length; i++)
        await page.keyboard.press(figureTests[t].itemi[i].corect);
      await checkNoSidewaysScroll(page, 'figures, test ' + (t + 1) + ' answered');
      if (t + 1 < figureTests.length) await page.click('#urmator');
    }
  } finally {
    await browser.close();
  }
  assert.deepEqual(requests, [], 'requests left the page');
  assert.deepEqual(pageErrors, [], 'the page\'s script failed');
  console.log('practice page: answered, explained, scored, kept and cleared in Chromium');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
