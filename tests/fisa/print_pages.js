// Prints pages to PDF for a test program, every page in one headless Chromium: starting a
// browser costs seconds of processor time, printing a small page a fraction of one. Each line
// of standard input is a request, HEADER<TAB>PAGE<TAB>PDF (HEADER 1 for the browser's own
// header and footer lines, 0 without them, as teachers are told to print); each answer is one
// line of standard output, "ok" or "error: " and why. Ends, with the browser, at the end of
// its input.
//
// A page prints as `chromium --headless --print-to-pdf` prints it: the same request to the
// browser (Page.printToPDF with the page's own @page size and backgrounds), after its load.
'use strict';
const fs = require('fs');
const readline = require('readline');
const puppeteer = require('puppeteer-core');

async function print(browser, header, page, pdf) {
  const tab = await browser.newPage();
  try {
    await tab.goto('file://' + page, {waitUntil: 'load', timeout: 300000});
    const session = await tab.createCDPSession();
    const printed = await session.send('Page.printToPDF', {
      displayHeaderFooter: header,
      printBackground: true,
      preferCSSPageSize: true,
      generateTaggedPDF: true,
      transferMode: 'ReturnAsStream',
    });
    const parts = [];
    for (;;) {
      const chunk = await session.send('IO.read', {handle: printed.stream, size: 1 << 20});
      parts.push(Buffer.from(chunk.data, chunk.base64Encoded ? 'base64' : 'utf8'));
      if (chunk.eof)
        break;
    }
    await session.send('IO.close', {handle: printed.stream});
    fs.writeFileSync(pdf, Buffer.concat(parts));
  } finally {
    await tab.close();
  }
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 300000, // a request that hangs fails after 5 minutes, as `timeout 300` did
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    for await (const line of readline.createInterface({input: process.stdin})) {
      const [header, page, pdf] = line.split('\t');
      let answer = 'ok';
      try {
        await print(browser, header === '1', page, pdf);
      } catch (error) {
        answer = 'error: ' + String(error.message).replace(/\s+/g, ' ');
      }
      process.stdout.write(answer + '\n');
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
