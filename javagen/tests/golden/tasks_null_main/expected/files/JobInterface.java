// ---------------------
// Interface class
// ---------------------
class JobInterface {

// output signal functions
   public void  outV(int val) {
   System.out.println(
"V: " + val);
   }
}